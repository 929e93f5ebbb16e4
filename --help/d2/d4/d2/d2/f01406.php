<?php
$x = 'juliet alpha hotel echo lima delta hotel';
$x .= 'juliet golf foxtrot alpha india';
$x .= 'lima alpha alpha delta kilo';
$x .= 'echo india kilo';
$x .= 'hotel golf hotel juliet gamma lima';
$x .= 'kilo echo india beta juliet lima alpha kilo alpha india';
$x .= 'alpha echo delta india alpha hotel juliet kilo kilo hotel';
$x .= 'lima india lima juliet hotel echo hotel hotel hotel';
$x .= 'lima kilo lima beta echo juliet hotel alpha delta beta';
$x .= 'india kilo kilo echo india echo juliet';
echo strlen($x);
