<?php
$x = 'beta gamma lima gamma';
$x .= 'delta echo kilo delta echo alpha kilo beta alpha gamma india';
$x .= 'gamma kilo kilo golf golf echo';
$x .= 'beta alpha lima india foxtrot alpha kilo india';
$x .= 'india golf delta foxtrot gamma juliet gamma delta india juliet foxtrot gamma';
echo strlen($x);
