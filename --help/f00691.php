<?php
$x = 'golf lima alpha juliet gamma';
$x .= 'foxtrot kilo beta alpha echo beta gamma hotel hotel hotel';
$x .= 'india golf alpha juliet kilo gamma echo beta juliet foxtrot';
$x .= 'alpha alpha juliet echo delta juliet alpha echo juliet foxtrot kilo foxtrot';
$x .= 'echo delta kilo';
$x .= 'echo india foxtrot gamma india delta kilo beta';
$x .= 'beta beta foxtrot delta alpha hotel alpha kilo golf lima';
$x .= 'echo juliet alpha foxtrot beta hotel beta delta kilo india gamma';
$x .= 'echo delta lima kilo india kilo golf delta juliet india juliet lima';
$x .= 'echo golf lima delta golf';
$x .= 'foxtrot kilo kilo lima golf';
$x .= 'foxtrot hotel echo hotel gamma foxtrot alpha echo foxtrot kilo foxtrot';
$x .= 'beta india hotel';
$x .= 'india alpha gamma lima hotel';
echo strlen($x);
