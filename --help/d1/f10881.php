<?php
$x = 'foxtrot gamma kilo hotel lima';
$x .= 'alpha golf delta juliet lima';
$x .= 'echo delta gamma echo';
$x .= 'echo golf foxtrot golf delta india lima';
$x .= 'echo alpha kilo beta foxtrot golf delta alpha golf';
$x .= 'delta gamma golf gamma gamma lima golf hotel';
$x .= 'hotel india echo delta golf hotel';
$x .= 'juliet echo golf foxtrot echo hotel beta alpha delta alpha foxtrot juliet';
$x .= 'echo india echo beta beta foxtrot echo echo kilo alpha';
$x .= 'alpha hotel juliet gamma echo golf india india beta';
$x .= 'gamma gamma gamma';
$x .= 'kilo india lima alpha';
$x .= 'lima kilo india lima india';
echo strlen($x);
