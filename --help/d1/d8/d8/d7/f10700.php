<?php
$x = 'lima delta alpha lima';
$x .= 'india delta foxtrot india delta lima delta delta';
$x .= 'delta hotel kilo';
echo strlen($x);
