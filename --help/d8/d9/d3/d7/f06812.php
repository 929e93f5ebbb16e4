<?php
$x = 'juliet echo india juliet delta beta golf gamma';
$x .= 'golf juliet alpha hotel kilo juliet beta echo golf gamma gamma';
$x .= 'gamma beta hotel';
$x .= 'foxtrot lima echo';
$x .= 'beta hotel hotel juliet india beta';
$x .= 'beta gamma alpha alpha lima golf hotel kilo alpha gamma foxtrot juliet';
$x .= 'gamma kilo juliet juliet lima hotel india india';
$x .= 'foxtrot beta hotel juliet juliet golf alpha';
$x .= 'kilo lima echo golf gamma lima golf delta';
$x .= 'gamma alpha kilo delta kilo alpha golf alpha hotel golf juliet';
$x .= 'golf echo india india echo india kilo echo india alpha';
$x .= 'hotel alpha gamma hotel';
echo strlen($x);
