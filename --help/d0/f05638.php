<?php
$x = 'juliet foxtrot gamma india echo delta india';
$x .= 'lima delta beta hotel juliet gamma lima';
$x .= 'hotel golf delta alpha golf beta juliet echo';
$x .= 'lima lima alpha india';
$x .= 'kilo foxtrot delta lima alpha gamma kilo';
$x .= 'delta juliet kilo india';
$x .= 'echo gamma golf juliet hotel juliet kilo juliet foxtrot';
$x .= 'juliet hotel kilo echo kilo delta gamma juliet gamma delta echo';
$x .= 'lima india foxtrot alpha juliet juliet delta foxtrot';
$x .= 'beta alpha lima juliet india alpha kilo gamma';
$x .= 'kilo foxtrot echo echo alpha echo kilo gamma';
echo strlen($x);
