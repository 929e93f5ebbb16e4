<?php
$x = 'beta delta echo juliet alpha juliet';
$x .= 'beta gamma kilo golf juliet india kilo echo juliet';
$x .= 'golf golf kilo juliet beta kilo kilo gamma juliet india';
$x .= 'lima lima lima gamma kilo golf juliet';
$x .= 'kilo echo kilo india delta echo echo lima';
$x .= 'delta lima kilo kilo juliet india';
$x .= 'juliet echo india foxtrot echo';
echo strlen($x);
