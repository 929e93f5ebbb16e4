<?php
$x = 'foxtrot lima foxtrot juliet delta';
$x .= 'kilo echo golf gamma hotel';
$x .= 'golf kilo india';
$x .= 'delta kilo india india juliet alpha india juliet beta';
$x .= 'gamma echo kilo delta juliet hotel juliet';
echo strlen($x);
