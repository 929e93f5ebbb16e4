<?php
$x = 'echo echo golf echo beta alpha';
$x .= 'india kilo india juliet beta lima delta juliet india foxtrot golf india';
$x .= 'echo alpha gamma echo hotel lima delta echo echo india gamma beta';
$x .= 'gamma foxtrot juliet golf';
$x .= 'alpha beta alpha kilo alpha';
$x .= 'golf gamma beta';
$x .= 'lima gamma echo golf india kilo foxtrot golf echo juliet';
$x .= 'lima india gamma';
$x .= 'delta golf india echo golf golf gamma kilo kilo delta beta';
$x .= 'foxtrot echo echo golf golf';
$x .= 'foxtrot echo hotel gamma golf';
$x .= 'india kilo india kilo kilo juliet beta';
$x .= 'kilo beta foxtrot india delta gamma echo foxtrot echo';
$x .= 'india gamma juliet golf beta alpha alpha foxtrot golf';
$x .= 'gamma delta echo';
echo strlen($x);
