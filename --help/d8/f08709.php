<?php
$x = 'echo lima golf kilo hotel foxtrot alpha juliet hotel lima kilo';
$x .= 'golf lima india india';
$x .= 'kilo juliet kilo echo india gamma golf beta golf';
$x .= 'hotel delta echo juliet delta echo hotel india foxtrot golf';
$x .= 'foxtrot hotel hotel india india hotel foxtrot lima golf lima';
$x .= 'hotel foxtrot kilo juliet';
$x .= 'foxtrot india golf gamma echo kilo delta echo delta echo india juliet';
$x .= 'gamma foxtrot beta';
$x .= 'india golf lima delta golf india hotel hotel echo alpha gamma';
$x .= 'delta foxtrot india lima beta juliet kilo alpha kilo golf kilo';
$x .= 'echo gamma gamma delta foxtrot lima alpha gamma echo delta';
$x .= 'hotel hotel kilo';
$x .= 'echo gamma hotel foxtrot alpha golf lima juliet hotel golf';
$x .= 'echo gamma echo gamma india hotel hotel foxtrot echo juliet kilo';
$x .= 'gamma delta delta alpha';
$x .= 'echo hotel delta golf beta gamma foxtrot delta hotel';
echo strlen($x);
