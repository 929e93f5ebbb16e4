<?php
$x = 'hotel golf alpha golf foxtrot alpha juliet gamma foxtrot foxtrot delta foxtrot';
$x .= 'golf echo juliet beta india golf';
$x .= 'hotel juliet india';
$x .= 'gamma juliet delta golf lima juliet';
$x .= 'juliet delta juliet juliet lima india india india';
$x .= 'juliet juliet hotel gamma gamma beta kilo golf juliet';
$x .= 'kilo kilo india beta gamma beta hotel delta';
$x .= 'alpha lima india juliet kilo hotel alpha';
$x .= 'gamma kilo juliet beta india kilo alpha hotel gamma beta golf';
$x .= 'hotel echo alpha india delta alpha echo hotel alpha gamma';
$x .= 'hotel echo alpha kilo gamma foxtrot';
$x .= 'hotel hotel echo foxtrot delta kilo delta foxtrot golf kilo hotel beta';
$x .= 'golf alpha gamma foxtrot foxtrot golf alpha';
$x .= 'delta gamma beta kilo delta lima beta';
$x .= 'juliet beta hotel golf india golf lima gamma lima echo lima kilo';
$x .= 'india lima foxtrot';
$x .= 'delta beta beta golf gamma golf juliet';
echo strlen($x);
