<?php
$x = 'juliet gamma india golf gamma india echo foxtrot alpha golf';
$x .= 'delta gamma delta echo lima kilo';
$x .= 'hotel kilo foxtrot gamma';
$x .= 'kilo juliet echo kilo delta echo';
$x .= 'echo alpha golf lima delta lima hotel foxtrot delta';
$x .= 'alpha lima kilo gamma gamma india alpha kilo kilo kilo beta';
$x .= 'india alpha lima';
$x .= 'gamma hotel echo beta gamma india golf gamma delta hotel golf';
$x .= 'gamma golf gamma juliet beta kilo gamma echo kilo';
$x .= 'lima beta hotel hotel kilo foxtrot gamma hotel delta foxtrot kilo';
$x .= 'kilo india kilo lima beta echo hotel golf delta';
$x .= 'beta gamma hotel gamma foxtrot golf lima';
$x .= 'alpha echo beta lima';
$x .= 'echo juliet foxtrot lima hotel delta juliet kilo kilo alpha';
echo strlen($x);
