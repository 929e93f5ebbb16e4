<?php
$x = 'delta beta echo golf hotel kilo hotel foxtrot echo';
$x .= 'golf echo echo hotel alpha foxtrot foxtrot india hotel';
$x .= 'lima echo delta golf lima beta gamma delta';
$x .= 'gamma golf golf echo delta kilo echo lima juliet echo';
$x .= 'echo lima delta alpha';
$x .= 'foxtrot india hotel juliet hotel juliet';
$x .= 'echo kilo lima foxtrot foxtrot delta kilo lima foxtrot delta india india';
$x .= 'kilo echo kilo golf golf alpha hotel foxtrot';
$x .= 'delta golf gamma india golf lima foxtrot alpha india alpha delta';
$x .= 'lima india lima alpha kilo';
$x .= 'juliet hotel kilo golf gamma';
$x .= 'alpha echo hotel india golf delta delta beta beta india foxtrot';
$x .= 'lima beta echo foxtrot golf golf gamma hotel';
$x .= 'lima foxtrot foxtrot foxtrot india hotel echo juliet golf alpha';
$x .= 'beta gamma beta delta delta kilo kilo gamma alpha echo alpha';
echo strlen($x);
