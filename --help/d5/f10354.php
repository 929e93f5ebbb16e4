<?php
$x = 'juliet echo india hotel foxtrot';
$x .= 'beta echo delta gamma delta beta gamma juliet foxtrot';
$x .= 'india alpha lima lima kilo delta delta alpha';
$x .= 'golf kilo alpha';
$x .= 'gamma echo foxtrot delta kilo india india gamma golf lima kilo';
$x .= 'hotel hotel delta lima echo gamma alpha delta delta lima hotel india';
$x .= 'india juliet juliet juliet golf delta gamma alpha alpha gamma';
$x .= 'juliet gamma gamma delta gamma echo hotel alpha foxtrot beta lima india';
$x .= 'kilo juliet gamma foxtrot beta hotel golf';
$x .= 'foxtrot gamma kilo kilo golf';
$x .= 'beta lima india';
echo strlen($x);
