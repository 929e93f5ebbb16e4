<?php
$x = 'beta juliet echo';
$x .= 'gamma beta alpha india';
$x .= 'echo juliet alpha golf echo golf gamma foxtrot';
$x .= 'echo beta lima india delta kilo gamma';
$x .= 'gamma echo india kilo';
$x .= 'lima beta alpha foxtrot beta foxtrot foxtrot kilo beta echo lima beta';
$x .= 'gamma kilo alpha gamma hotel kilo beta juliet hotel';
$x .= 'delta india foxtrot india';
$x .= 'kilo juliet lima alpha gamma india foxtrot beta beta gamma echo foxtrot';
$x .= 'gamma foxtrot kilo india juliet kilo delta echo';
$x .= 'echo delta foxtrot beta foxtrot hotel gamma gamma echo kilo foxtrot';
$x .= 'delta alpha hotel juliet foxtrot';
echo strlen($x);
