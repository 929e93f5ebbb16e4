<?php
$x = 'alpha india alpha delta juliet kilo hotel gamma beta gamma';
$x .= 'beta juliet india gamma gamma';
$x .= 'golf kilo juliet alpha kilo foxtrot';
$x .= 'kilo alpha gamma foxtrot india gamma echo echo india lima';
$x .= 'echo hotel delta foxtrot juliet india';
$x .= 'lima alpha india kilo echo delta';
$x .= 'alpha lima kilo hotel alpha echo';
$x .= 'echo golf delta foxtrot foxtrot alpha';
$x .= 'kilo echo golf delta foxtrot golf gamma alpha golf beta';
$x .= 'lima foxtrot kilo lima gamma foxtrot delta echo';
$x .= 'alpha alpha echo echo hotel foxtrot';
$x .= 'india gamma delta juliet golf echo india gamma';
$x .= 'delta lima echo india alpha lima beta alpha foxtrot gamma juliet';
$x .= 'lima alpha golf gamma beta india alpha hotel';
$x .= 'juliet alpha echo juliet juliet delta hotel foxtrot echo alpha foxtrot foxtrot';
$x .= 'kilo india kilo golf kilo foxtrot hotel';
echo strlen($x);
