<?php
$x = 'alpha kilo hotel hotel echo';
$x .= 'hotel hotel delta golf';
$x .= 'kilo india juliet alpha';
$x .= 'echo gamma lima india';
$x .= 'india lima delta kilo beta echo juliet foxtrot foxtrot hotel foxtrot';
$x .= 'golf echo india delta';
$x .= 'beta kilo india foxtrot juliet lima gamma gamma';
$x .= 'delta kilo hotel delta kilo lima india alpha beta gamma golf';
$x .= 'alpha foxtrot foxtrot echo golf gamma delta delta gamma';
$x .= 'kilo beta echo kilo india juliet echo india beta lima';
$x .= 'india gamma hotel golf beta kilo kilo';
$x .= 'alpha kilo echo delta gamma echo foxtrot alpha beta hotel';
$x .= 'india golf hotel golf beta beta india';
$x .= 'golf india foxtrot delta';
$x .= 'hotel kilo juliet golf beta kilo lima golf beta gamma';
$x .= 'beta alpha juliet lima beta beta kilo kilo lima echo';
$x .= 'hotel gamma gamma foxtrot delta india gamma foxtrot gamma lima';
echo strlen($x);
