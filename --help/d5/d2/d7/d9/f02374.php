<?php
$x = 'golf lima delta hotel golf delta india';
$x .= 'delta lima kilo echo lima kilo juliet beta beta alpha hotel india';
$x .= 'delta delta golf golf golf foxtrot';
$x .= 'delta lima lima foxtrot kilo juliet hotel juliet golf delta juliet';
$x .= 'foxtrot gamma kilo alpha gamma';
$x .= 'delta alpha alpha echo foxtrot delta echo india beta echo';
$x .= 'juliet golf alpha';
$x .= 'hotel hotel gamma juliet';
$x .= 'india india juliet';
$x .= 'hotel gamma golf foxtrot hotel';
echo strlen($x);
