<?php
$x = 'alpha golf foxtrot lima kilo juliet delta golf echo kilo echo';
$x .= 'foxtrot juliet alpha echo golf lima';
$x .= 'gamma gamma kilo foxtrot kilo gamma lima foxtrot lima kilo foxtrot juliet';
$x .= 'delta golf india';
echo strlen($x);
