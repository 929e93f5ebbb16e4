<?php
$x = 'juliet echo golf kilo';
$x .= 'hotel lima foxtrot';
$x .= 'golf kilo alpha gamma lima delta lima golf juliet golf hotel';
$x .= 'kilo india foxtrot alpha echo kilo golf alpha alpha';
$x .= 'alpha lima alpha gamma alpha alpha hotel kilo india kilo';
$x .= 'golf kilo gamma echo';
$x .= 'kilo alpha alpha juliet alpha';
$x .= 'juliet juliet juliet';
$x .= 'alpha india foxtrot golf beta alpha hotel india golf echo kilo foxtrot';
$x .= 'golf beta india gamma delta echo golf beta kilo';
$x .= 'golf delta kilo kilo';
$x .= 'alpha gamma india juliet juliet alpha';
$x .= 'india hotel beta lima echo alpha golf foxtrot foxtrot golf beta lima';
echo strlen($x);
