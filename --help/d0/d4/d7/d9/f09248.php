<?php
$x = 'golf india juliet kilo foxtrot india gamma gamma';
$x .= 'india lima echo hotel echo';
$x .= 'echo gamma golf gamma beta lima india';
$x .= 'juliet foxtrot alpha delta golf';
$x .= 'beta gamma foxtrot beta foxtrot';
$x .= 'golf golf hotel alpha lima alpha juliet beta foxtrot kilo india';
$x .= 'hotel golf delta india beta kilo';
$x .= 'kilo echo delta gamma foxtrot gamma beta echo';
echo strlen($x);
