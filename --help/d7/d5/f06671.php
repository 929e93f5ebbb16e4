<?php
$x = 'foxtrot gamma echo juliet foxtrot';
$x .= 'gamma juliet foxtrot';
$x .= 'lima india echo golf gamma beta';
$x .= 'hotel alpha lima alpha kilo lima foxtrot foxtrot';
$x .= 'kilo echo india delta hotel golf delta gamma juliet kilo delta';
$x .= 'foxtrot india alpha golf lima juliet alpha beta';
$x .= 'juliet beta lima';
$x .= 'india kilo golf';
echo strlen($x);
