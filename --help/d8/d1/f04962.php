<?php
$x = 'alpha lima india beta alpha alpha golf juliet delta gamma gamma echo';
$x .= 'golf gamma gamma beta';
$x .= 'juliet juliet alpha lima';
$x .= 'beta beta alpha lima beta lima gamma golf';
$x .= 'echo delta juliet golf';
$x .= 'gamma echo kilo echo echo golf alpha india delta golf';
$x .= 'lima gamma delta kilo';
$x .= 'beta echo beta india echo foxtrot india echo delta lima golf';
$x .= 'echo foxtrot hotel delta echo india';
$x .= 'lima golf delta foxtrot beta gamma juliet india gamma golf india';
$x .= 'juliet delta alpha lima alpha hotel';
$x .= 'india echo juliet beta echo alpha foxtrot hotel kilo golf alpha kilo';
$x .= 'lima juliet juliet india beta lima echo echo lima golf';
$x .= 'alpha juliet lima alpha';
$x .= 'echo alpha juliet juliet echo beta foxtrot india kilo hotel';
$x .= 'beta golf kilo beta juliet india lima india juliet';
$x .= 'beta india echo juliet golf';
echo strlen($x);
