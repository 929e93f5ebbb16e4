<?php
$x = 'india echo juliet';
$x .= 'golf alpha gamma delta juliet delta kilo echo beta lima';
$x .= 'kilo hotel golf india hotel india lima foxtrot india kilo';
$x .= 'alpha kilo alpha alpha gamma delta delta foxtrot';
$x .= 'gamma lima juliet golf delta';
echo strlen($x);
