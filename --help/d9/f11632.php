<?php
$x = 'gamma kilo india kilo lima hotel alpha echo';
$x .= 'golf lima hotel india kilo kilo golf gamma echo beta golf lima';
$x .= 'lima beta echo foxtrot alpha echo kilo';
$x .= 'juliet lima juliet foxtrot echo';
$x .= 'india delta kilo juliet foxtrot golf juliet beta juliet golf foxtrot alpha';
$x .= 'golf golf juliet juliet india echo gamma';
$x .= 'india golf kilo alpha india hotel india';
$x .= 'lima juliet alpha lima foxtrot delta india beta beta gamma kilo kilo';
$x .= 'beta delta lima lima';
$x .= 'golf echo india';
echo strlen($x);
