<?php
$x = 'lima india hotel foxtrot alpha alpha';
$x .= 'india delta beta india echo';
$x .= 'kilo golf juliet foxtrot delta';
$x .= 'beta gamma kilo india';
$x .= 'beta alpha alpha golf echo';
echo strlen($x);
