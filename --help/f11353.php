<?php
$x = 'alpha kilo golf india india lima beta alpha juliet delta';
$x .= 'india hotel india';
$x .= 'golf lima beta india alpha kilo echo kilo beta beta echo foxtrot';
$x .= 'hotel beta hotel alpha delta lima lima delta foxtrot india india india';
echo strlen($x);
