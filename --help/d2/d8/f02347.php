<?php
$x = 'juliet lima india india india kilo';
$x .= 'foxtrot hotel foxtrot kilo echo foxtrot beta beta golf juliet';
$x .= 'india alpha kilo foxtrot alpha hotel juliet kilo echo delta delta delta';
$x .= 'alpha alpha golf golf kilo gamma lima delta';
$x .= 'alpha lima delta lima';
$x .= 'juliet delta lima delta juliet lima beta golf foxtrot delta lima juliet';
$x .= 'juliet golf kilo hotel foxtrot golf india india foxtrot juliet kilo';
$x .= 'echo india delta juliet kilo lima juliet alpha beta india';
echo strlen($x);
