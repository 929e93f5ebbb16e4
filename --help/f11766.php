<?php
$x = 'juliet juliet alpha juliet india hotel india hotel';
$x .= 'echo kilo kilo juliet foxtrot echo lima india foxtrot beta';
$x .= 'foxtrot alpha alpha kilo lima kilo gamma gamma echo india hotel foxtrot';
$x .= 'juliet beta india echo gamma lima alpha india lima lima lima gamma';
$x .= 'kilo echo hotel';
$x .= 'juliet lima lima echo gamma kilo india delta golf india lima juliet';
$x .= 'gamma hotel alpha hotel kilo lima';
$x .= 'juliet beta lima golf golf delta beta delta echo gamma';
$x .= 'lima echo juliet juliet juliet golf india delta';
$x .= 'kilo juliet juliet beta india echo';
$x .= 'foxtrot india hotel lima golf';
$x .= 'golf hotel india beta golf';
echo strlen($x);
