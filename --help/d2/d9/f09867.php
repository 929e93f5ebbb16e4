<?php
$x = 'delta beta india beta foxtrot echo juliet delta echo';
$x .= 'lima golf kilo juliet echo juliet echo';
$x .= 'india india delta delta';
$x .= 'gamma kilo alpha gamma foxtrot foxtrot alpha kilo alpha hotel';
$x .= 'delta alpha golf delta beta india gamma juliet foxtrot foxtrot kilo';
echo strlen($x);
