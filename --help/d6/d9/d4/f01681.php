<?php
$x = 'alpha delta echo delta golf gamma india golf foxtrot hotel juliet';
$x .= 'kilo juliet juliet alpha hotel golf lima hotel foxtrot';
$x .= 'echo foxtrot india hotel foxtrot alpha golf delta delta gamma lima gamma';
$x .= 'kilo india beta juliet gamma lima foxtrot lima foxtrot india beta';
$x .= 'lima kilo alpha';
$x .= 'hotel beta alpha';
$x .= 'gamma juliet india kilo echo juliet kilo delta lima alpha echo alpha';
$x .= 'kilo kilo golf juliet foxtrot alpha india foxtrot india';
$x .= 'golf kilo juliet';
echo strlen($x);
