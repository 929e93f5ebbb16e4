<?php
$x = 'echo golf gamma hotel golf kilo golf juliet alpha';
$x .= 'echo delta alpha hotel alpha delta foxtrot hotel';
$x .= 'alpha kilo foxtrot foxtrot juliet delta kilo';
$x .= 'echo india juliet delta kilo delta';
$x .= 'hotel foxtrot delta kilo india foxtrot delta lima delta beta gamma';
echo strlen($x);
