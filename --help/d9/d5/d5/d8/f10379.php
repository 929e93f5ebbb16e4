<?php
$x = 'juliet golf golf india';
$x .= 'india alpha echo alpha juliet beta beta foxtrot juliet delta kilo';
$x .= 'golf india beta gamma delta delta kilo';
$x .= 'echo delta kilo alpha';
$x .= 'gamma juliet delta';
echo strlen($x);
