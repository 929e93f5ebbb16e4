<?php
$x = 'lima foxtrot foxtrot delta alpha hotel gamma';
$x .= 'beta lima golf hotel golf';
$x .= 'lima kilo india lima foxtrot gamma delta';
$x .= 'delta golf lima golf gamma india';
$x .= 'golf alpha delta india kilo delta foxtrot kilo gamma';
$x .= 'beta beta hotel kilo india gamma india golf india lima india';
$x .= 'delta hotel gamma india kilo kilo alpha beta india beta';
$x .= 'gamma delta beta lima alpha alpha alpha';
$x .= 'kilo echo juliet kilo juliet kilo hotel kilo';
$x .= 'delta alpha india delta';
$x .= 'alpha gamma juliet foxtrot hotel foxtrot delta echo juliet juliet lima delta';
echo strlen($x);
