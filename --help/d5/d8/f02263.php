<?php
$x = 'gamma gamma gamma lima juliet juliet';
$x .= 'juliet golf juliet beta beta';
$x .= 'india beta juliet juliet india beta';
$x .= 'echo golf hotel kilo alpha alpha gamma';
$x .= 'gamma juliet india delta beta';
$x .= 'juliet echo kilo lima foxtrot gamma';
$x .= 'foxtrot delta golf india';
echo strlen($x);
