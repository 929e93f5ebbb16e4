<?php
$x = 'kilo hotel india india india juliet golf foxtrot foxtrot gamma';
$x .= 'echo lima alpha';
$x .= 'echo juliet juliet foxtrot';
$x .= 'hotel echo gamma lima golf';
$x .= 'juliet gamma kilo hotel delta beta india golf gamma';
$x .= 'echo alpha delta alpha india foxtrot';
$x .= 'india juliet golf juliet hotel golf beta';
$x .= 'lima golf juliet juliet gamma hotel india india juliet';
$x .= 'echo foxtrot foxtrot kilo echo beta alpha foxtrot delta gamma beta';
$x .= 'delta alpha alpha alpha india echo golf kilo india gamma foxtrot juliet';
$x .= 'echo gamma kilo beta lima hotel alpha golf delta gamma kilo beta';
$x .= 'alpha gamma lima beta lima echo juliet gamma india lima golf kilo';
$x .= 'golf juliet juliet delta lima golf juliet india gamma';
$x .= 'india beta alpha golf echo kilo alpha';
$x .= 'hotel alpha delta';
$x .= 'gamma kilo foxtrot golf golf delta india golf juliet foxtrot gamma';
$x .= 'hotel india lima delta gamma beta';
echo strlen($x);
