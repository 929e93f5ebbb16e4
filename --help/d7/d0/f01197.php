<?php
$x = 'lima lima foxtrot lima juliet golf gamma';
$x .= 'juliet alpha delta foxtrot alpha delta';
$x .= 'beta gamma delta kilo india echo kilo hotel india juliet foxtrot';
$x .= 'delta golf foxtrot juliet foxtrot';
$x .= 'golf alpha kilo kilo echo lima';
$x .= 'kilo echo golf juliet lima';
$x .= 'delta juliet india lima';
$x .= 'lima hotel kilo delta juliet beta delta lima delta';
$x .= 'echo hotel lima alpha golf';
$x .= 'gamma kilo alpha lima kilo golf hotel';
$x .= 'kilo foxtrot gamma golf india golf lima';
$x .= 'hotel juliet beta echo kilo lima';
$x .= 'kilo echo delta golf lima india beta gamma delta delta echo golf';
$x .= 'kilo delta india delta alpha beta gamma';
$x .= 'juliet india echo kilo';
echo strlen($x);
