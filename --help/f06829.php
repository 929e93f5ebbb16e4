<?php
$x = 'gamma foxtrot gamma delta kilo foxtrot';
$x .= 'foxtrot delta alpha hotel india alpha gamma hotel golf alpha';
$x .= 'lima hotel hotel lima india juliet golf echo';
$x .= 'hotel kilo lima';
$x .= 'hotel foxtrot alpha golf beta';
$x .= 'lima gamma hotel golf india golf hotel';
$x .= 'kilo lima echo beta foxtrot gamma beta foxtrot';
$x .= 'india kilo beta hotel lima delta hotel hotel juliet india';
$x .= 'juliet kilo alpha gamma delta foxtrot';
echo strlen($x);
