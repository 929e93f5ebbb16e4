<?php
$x = 'beta foxtrot gamma beta lima kilo delta golf';
$x .= 'alpha lima kilo beta echo delta beta';
$x .= 'echo alpha kilo juliet gamma lima delta beta gamma lima delta';
$x .= 'beta foxtrot echo beta alpha gamma kilo alpha';
echo strlen($x);
