<?php
$x = 'echo beta hotel golf juliet gamma alpha alpha kilo';
$x .= 'kilo juliet echo golf alpha delta beta';
$x .= 'india gamma lima alpha';
$x .= 'hotel beta kilo kilo echo delta gamma alpha';
$x .= 'golf foxtrot alpha delta golf kilo echo lima kilo';
$x .= 'lima delta lima lima india';
$x .= 'echo lima gamma beta juliet beta gamma echo echo india juliet';
$x .= 'beta alpha echo golf india gamma lima beta kilo kilo lima kilo';
$x .= 'lima delta golf delta juliet';
echo strlen($x);
