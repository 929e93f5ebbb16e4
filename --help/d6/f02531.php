<?php
$x = 'echo hotel juliet india';
$x .= 'beta echo foxtrot juliet';
$x .= 'beta foxtrot gamma lima beta beta echo';
$x .= 'india delta india';
$x .= 'india beta lima delta lima beta kilo golf juliet';
$x .= 'alpha delta india lima beta gamma beta beta kilo gamma';
$x .= 'delta gamma echo kilo';
$x .= 'india kilo alpha kilo';
echo strlen($x);
