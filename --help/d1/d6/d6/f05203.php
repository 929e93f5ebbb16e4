<?php
$x = 'beta india lima';
$x .= 'delta kilo beta delta juliet';
$x .= 'gamma india golf kilo foxtrot golf gamma';
$x .= 'kilo hotel golf delta foxtrot foxtrot delta juliet lima golf';
$x .= 'echo lima kilo echo';
$x .= 'echo kilo juliet foxtrot foxtrot india alpha india echo hotel alpha';
$x .= 'beta delta foxtrot hotel gamma';
$x .= 'kilo alpha hotel gamma lima alpha alpha kilo gamma foxtrot delta';
$x .= 'lima india alpha echo kilo golf kilo hotel juliet golf juliet';
$x .= 'foxtrot echo kilo';
$x .= 'delta kilo lima delta';
$x .= 'golf gamma delta delta delta delta golf foxtrot';
echo strlen($x);
