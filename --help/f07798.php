<?php
$x = 'kilo delta lima';
$x .= 'delta foxtrot delta gamma gamma foxtrot lima';
$x .= 'juliet juliet alpha alpha india hotel india india';
$x .= 'lima gamma alpha';
$x .= 'delta delta gamma juliet kilo delta delta';
$x .= 'lima beta juliet';
$x .= 'echo hotel lima kilo';
$x .= 'alpha juliet juliet';
$x .= 'kilo beta kilo alpha india alpha';
$x .= 'india alpha delta';
$x .= 'golf foxtrot alpha india delta juliet juliet india delta foxtrot lima beta';
$x .= 'alpha beta kilo alpha foxtrot alpha';
echo strlen($x);
