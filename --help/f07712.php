<?php
$x = 'foxtrot echo hotel gamma lima kilo';
$x .= 'gamma echo lima india';
$x .= 'golf delta juliet india alpha delta beta juliet';
$x .= 'gamma golf india gamma hotel';
$x .= 'kilo echo golf lima kilo echo kilo juliet golf gamma delta delta';
$x .= 'gamma lima juliet gamma';
echo strlen($x);
