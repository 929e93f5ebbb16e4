<?php
$x = 'kilo lima alpha delta golf juliet delta kilo alpha foxtrot hotel india';
$x .= 'india alpha gamma hotel delta echo gamma';
$x .= 'echo hotel echo foxtrot india golf juliet kilo delta alpha echo';
$x .= 'delta alpha foxtrot kilo india india kilo foxtrot hotel echo';
$x .= 'alpha alpha gamma gamma delta lima india gamma india';
$x .= 'hotel beta juliet india gamma beta foxtrot india';
$x .= 'alpha gamma kilo india';
$x .= 'hotel hotel alpha foxtrot echo juliet echo gamma kilo golf juliet';
$x .= 'beta echo india';
$x .= 'golf lima kilo';
$x .= 'foxtrot beta alpha juliet juliet kilo delta alpha lima india beta';
$x .= 'gamma golf lima juliet echo hotel juliet juliet lima lima india';
$x .= 'hotel foxtrot foxtrot gamma delta india echo juliet delta golf beta';
$x .= 'hotel gamma juliet echo alpha delta kilo hotel alpha';
echo strlen($x);
