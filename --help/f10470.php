<?php
$x = 'delta beta delta lima';
$x .= 'india juliet kilo india golf';
$x .= 'delta beta alpha';
$x .= 'juliet alpha gamma delta kilo';
$x .= 'delta lima india alpha foxtrot golf';
$x .= 'gamma delta golf lima kilo';
$x .= 'echo kilo kilo golf foxtrot gamma delta india golf beta india';
$x .= 'alpha kilo delta golf golf golf beta gamma kilo foxtrot echo';
$x .= 'alpha hotel delta lima alpha india echo hotel delta juliet kilo';
$x .= 'india beta foxtrot kilo lima golf foxtrot lima beta gamma juliet';
$x .= 'beta beta foxtrot beta alpha';
echo strlen($x);
