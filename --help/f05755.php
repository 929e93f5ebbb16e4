<?php
$x = 'echo gamma kilo alpha india alpha delta kilo beta';
$x .= 'alpha lima beta alpha hotel juliet juliet lima foxtrot';
$x .= 'golf foxtrot juliet';
$x .= 'lima golf juliet hotel juliet golf kilo golf alpha india foxtrot';
$x .= 'lima echo golf hotel hotel beta alpha echo alpha';
$x .= 'delta lima alpha india golf foxtrot foxtrot alpha golf india foxtrot';
$x .= 'hotel golf alpha india delta echo echo beta delta hotel';
$x .= 'gamma foxtrot lima delta delta';
$x .= 'lima kilo beta echo gamma lima lima echo';
$x .= 'alpha hotel golf';
$x .= 'beta india echo golf juliet beta gamma alpha juliet lima';
echo strlen($x);
