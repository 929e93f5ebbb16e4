<?php
$x = 'gamma beta beta india gamma india india beta echo';
$x .= 'gamma beta hotel echo india kilo';
$x .= 'gamma echo delta beta beta foxtrot gamma gamma echo delta delta golf';
$x .= 'alpha kilo juliet foxtrot alpha';
$x .= 'echo foxtrot hotel hotel foxtrot delta gamma lima gamma kilo juliet';
$x .= 'beta kilo lima beta gamma kilo kilo echo juliet gamma kilo india';
$x .= 'echo lima beta lima golf juliet india lima beta kilo india';
echo strlen($x);
