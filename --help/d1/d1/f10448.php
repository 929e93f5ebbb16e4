<?php
$x = 'lima alpha echo kilo india golf echo';
$x .= 'kilo golf echo lima juliet india alpha hotel golf echo echo hotel';
$x .= 'golf alpha beta alpha gamma kilo india kilo lima delta golf';
$x .= 'juliet alpha echo lima foxtrot delta gamma beta beta alpha';
$x .= 'kilo hotel kilo hotel foxtrot delta';
$x .= 'golf foxtrot india gamma';
$x .= 'alpha hotel foxtrot india alpha';
$x .= 'golf echo echo';
$x .= 'lima india lima delta juliet kilo india echo';
$x .= 'gamma lima india delta juliet kilo juliet lima kilo kilo foxtrot hotel';
$x .= 'kilo juliet india';
$x .= 'alpha delta kilo beta hotel beta alpha beta lima alpha';
$x .= 'lima juliet kilo golf beta juliet delta';
$x .= 'golf echo foxtrot juliet golf foxtrot';
$x .= 'golf delta gamma delta juliet juliet golf golf gamma';
echo strlen($x);
