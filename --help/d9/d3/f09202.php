<?php
$x = 'gamma delta juliet delta hotel alpha';
$x .= 'hotel foxtrot beta beta foxtrot gamma lima echo delta';
$x .= 'juliet juliet kilo golf india foxtrot gamma foxtrot gamma juliet beta lima';
$x .= 'echo india foxtrot alpha echo beta kilo hotel foxtrot';
$x .= 'lima hotel echo';
$x .= 'india foxtrot delta lima india india lima echo alpha alpha lima';
$x .= 'echo lima alpha lima hotel kilo juliet delta beta lima india india';
echo strlen($x);
