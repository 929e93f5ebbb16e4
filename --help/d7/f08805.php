<?php
$x = 'kilo gamma kilo delta';
$x .= 'echo gamma kilo echo india';
$x .= 'india echo alpha beta golf foxtrot juliet';
$x .= 'beta juliet gamma echo golf echo juliet india golf';
$x .= 'kilo juliet beta juliet alpha kilo hotel gamma lima';
$x .= 'hotel golf golf beta delta delta beta india foxtrot lima echo';
$x .= 'gamma kilo foxtrot echo delta beta india';
$x .= 'beta juliet gamma echo india delta lima golf echo';
$x .= 'alpha kilo delta delta lima delta foxtrot alpha foxtrot hotel foxtrot';
$x .= 'kilo foxtrot juliet gamma delta golf golf beta';
$x .= 'delta foxtrot hotel gamma alpha juliet india beta juliet';
$x .= 'juliet echo kilo gamma echo alpha foxtrot hotel hotel';
$x .= 'echo alpha india echo echo golf foxtrot';
$x .= 'gamma hotel golf hotel beta golf';
$x .= 'echo juliet foxtrot lima beta gamma alpha kilo foxtrot kilo alpha';
$x .= 'echo kilo kilo india golf india golf echo juliet';
echo strlen($x);
