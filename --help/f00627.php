<?php
$x = 'hotel golf delta delta india alpha';
$x .= 'foxtrot echo alpha foxtrot gamma';
$x .= 'gamma lima juliet foxtrot delta delta golf lima hotel';
$x .= 'delta gamma echo golf beta delta echo alpha';
$x .= 'juliet gamma golf hotel india delta';
$x .= 'beta hotel juliet india juliet hotel golf beta foxtrot';
$x .= 'lima alpha lima lima echo';
$x .= 'lima delta beta delta kilo delta golf foxtrot india alpha echo';
$x .= 'beta gamma foxtrot echo gamma';
$x .= 'foxtrot india beta hotel kilo beta juliet gamma echo';
$x .= 'beta golf golf gamma alpha echo';
$x .= 'kilo echo india alpha hotel alpha';
$x .= 'juliet beta gamma beta india hotel';
$x .= 'golf delta kilo lima alpha echo beta golf';
echo strlen($x);
