<?php
$x = 'juliet gamma alpha india hotel foxtrot gamma gamma';
$x .= 'foxtrot alpha juliet echo delta';
$x .= 'golf gamma kilo lima lima lima';
$x .= 'echo beta alpha lima lima lima kilo echo echo hotel alpha';
$x .= 'gamma juliet alpha foxtrot kilo';
$x .= 'juliet gamma alpha delta india';
$x .= 'beta juliet juliet foxtrot foxtrot';
$x .= 'delta delta foxtrot delta alpha gamma lima golf foxtrot delta kilo';
$x .= 'juliet golf lima delta';
$x .= 'alpha hotel hotel juliet echo gamma echo golf gamma gamma';
$x .= 'beta juliet gamma delta gamma';
echo strlen($x);
