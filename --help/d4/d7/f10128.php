<?php
$x = 'india delta golf golf alpha alpha juliet india golf alpha';
$x .= 'alpha hotel beta beta india';
$x .= 'echo kilo india';
$x .= 'alpha hotel india india alpha juliet beta kilo foxtrot';
$x .= 'foxtrot alpha lima';
$x .= 'golf juliet delta gamma echo golf kilo';
$x .= 'lima hotel lima beta hotel golf';
$x .= 'echo golf kilo';
$x .= 'foxtrot golf alpha echo golf golf gamma golf alpha alpha foxtrot gamma';
$x .= 'gamma juliet gamma delta echo alpha alpha juliet foxtrot delta foxtrot';
$x .= 'india lima beta delta india beta';
echo strlen($x);
