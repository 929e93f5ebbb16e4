<?php
$x = 'foxtrot gamma echo kilo';
$x .= 'echo india india echo lima delta india';
$x .= 'delta echo beta alpha';
$x .= 'foxtrot india lima alpha gamma lima';
$x .= 'foxtrot foxtrot gamma';
$x .= 'golf echo kilo india echo kilo beta echo beta delta lima juliet';
$x .= 'juliet juliet kilo juliet lima hotel hotel alpha delta foxtrot beta golf';
$x .= 'kilo delta alpha';
$x .= 'delta delta alpha echo juliet foxtrot delta hotel kilo alpha echo gamma';
$x .= 'foxtrot foxtrot india beta hotel beta beta echo';
$x .= 'beta hotel juliet juliet juliet';
$x .= 'beta golf golf';
$x .= 'india delta juliet foxtrot';
$x .= 'beta echo foxtrot echo delta foxtrot beta alpha beta golf';
$x .= 'delta kilo delta foxtrot';
echo strlen($x);
