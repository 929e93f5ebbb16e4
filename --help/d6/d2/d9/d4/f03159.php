<?php
$x = 'beta golf gamma kilo delta juliet lima gamma alpha golf';
$x .= 'hotel foxtrot hotel golf juliet foxtrot beta kilo beta kilo juliet';
$x .= 'delta juliet alpha kilo beta juliet echo india lima juliet gamma lima';
$x .= 'kilo lima foxtrot echo beta hotel echo golf juliet golf kilo beta';
$x .= 'golf delta juliet';
$x .= 'delta kilo india alpha';
$x .= 'foxtrot hotel delta delta kilo golf gamma hotel alpha golf';
$x .= 'alpha juliet alpha';
$x .= 'india foxtrot hotel gamma hotel gamma lima beta alpha';
$x .= 'delta hotel hotel juliet juliet hotel india echo india india';
$x .= 'india gamma delta kilo kilo hotel beta foxtrot gamma kilo juliet delta';
$x .= 'india india kilo golf echo beta golf india';
$x .= 'lima echo delta golf india hotel echo hotel gamma beta gamma';
$x .= 'echo beta beta golf hotel golf gamma lima kilo gamma';
echo strlen($x);
