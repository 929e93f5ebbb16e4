<?php
$x = 'india alpha kilo';
$x .= 'juliet delta gamma india echo';
$x .= 'kilo alpha juliet golf foxtrot india india delta lima kilo';
$x .= 'foxtrot gamma foxtrot foxtrot echo beta foxtrot lima foxtrot lima';
echo strlen($x);
