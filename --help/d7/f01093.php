<?php
$x = 'lima echo alpha india juliet gamma';
$x .= 'alpha lima gamma juliet golf lima alpha india india juliet lima kilo';
$x .= 'lima juliet beta lima';
$x .= 'alpha hotel golf beta alpha alpha gamma foxtrot hotel alpha';
$x .= 'alpha kilo beta lima juliet india gamma juliet';
$x .= 'kilo india beta';
$x .= 'lima alpha foxtrot juliet echo alpha echo foxtrot';
$x .= 'kilo kilo foxtrot';
$x .= 'india juliet golf foxtrot hotel gamma hotel delta juliet golf india';
$x .= 'delta kilo gamma';
$x .= 'foxtrot juliet lima india';
$x .= 'delta alpha india gamma kilo delta juliet hotel hotel';
$x .= 'kilo kilo hotel hotel hotel';
$x .= 'echo kilo golf echo gamma hotel foxtrot beta delta juliet hotel';
$x .= 'echo beta kilo india alpha juliet';
echo strlen($x);
