<?php
$x = 'echo golf golf echo echo india';
$x .= 'beta alpha kilo kilo juliet';
$x .= 'foxtrot kilo alpha india gamma';
$x .= 'echo golf alpha kilo india alpha gamma hotel';
$x .= 'echo golf golf beta gamma';
$x .= 'juliet foxtrot lima';
$x .= 'kilo juliet beta alpha beta gamma beta echo echo';
$x .= 'india echo foxtrot juliet lima foxtrot alpha';
$x .= 'lima gamma delta foxtrot alpha foxtrot';
$x .= 'lima india gamma echo india lima alpha india echo juliet';
$x .= 'delta alpha beta foxtrot lima lima beta kilo alpha echo';
$x .= 'echo echo hotel juliet alpha delta foxtrot alpha juliet foxtrot';
$x .= 'beta delta echo echo golf kilo';
$x .= 'india kilo alpha beta echo gamma kilo juliet kilo lima kilo';
$x .= 'juliet golf kilo echo juliet beta';
$x .= 'lima kilo kilo hotel beta india gamma lima';
echo strlen($x);
