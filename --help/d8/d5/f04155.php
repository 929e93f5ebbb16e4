<?php
$x = 'kilo juliet golf delta gamma echo india golf alpha golf delta';
$x .= 'gamma lima kilo alpha';
$x .= 'juliet gamma beta juliet lima kilo echo lima beta echo';
$x .= 'juliet lima beta echo alpha golf';
echo strlen($x);
