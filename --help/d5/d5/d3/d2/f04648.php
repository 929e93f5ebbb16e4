<?php
$x = 'delta gamma hotel alpha gamma golf hotel alpha india gamma';
$x .= 'foxtrot kilo delta alpha echo kilo gamma hotel foxtrot delta foxtrot golf';
$x .= 'india lima alpha kilo kilo gamma india beta lima delta gamma foxtrot';
$x .= 'juliet foxtrot alpha foxtrot kilo echo delta beta kilo delta india';
$x .= 'delta india echo foxtrot foxtrot gamma echo';
$x .= 'hotel alpha alpha echo foxtrot kilo india juliet foxtrot gamma echo';
$x .= 'echo india golf juliet echo';
$x .= 'lima lima echo hotel golf beta echo lima hotel alpha';
$x .= 'foxtrot golf delta golf india golf foxtrot delta echo';
echo strlen($x);
