<?php
$x = 'echo kilo golf alpha hotel gamma juliet hotel juliet beta juliet juliet';
$x .= 'echo echo beta juliet beta kilo juliet juliet';
$x .= 'golf kilo foxtrot delta';
$x .= 'lima echo echo echo india alpha golf lima alpha';
$x .= 'juliet echo juliet delta hotel golf kilo delta golf gamma';
$x .= 'kilo juliet hotel india foxtrot alpha';
$x .= 'kilo hotel hotel india alpha alpha delta juliet';
$x .= 'alpha alpha beta kilo india foxtrot juliet alpha alpha beta kilo';
$x .= 'alpha lima beta kilo juliet hotel foxtrot juliet india beta kilo alpha';
$x .= 'kilo delta kilo delta gamma foxtrot';
echo strlen($x);
