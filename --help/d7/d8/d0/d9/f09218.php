<?php
$x = 'india india beta juliet kilo';
$x .= 'gamma alpha lima india';
$x .= 'golf foxtrot echo delta gamma kilo hotel beta echo juliet juliet delta';
$x .= 'india golf delta kilo beta gamma juliet delta juliet alpha kilo';
$x .= 'india lima foxtrot kilo';
echo strlen($x);
