<?php
$x = 'lima beta echo alpha india india hotel alpha beta beta foxtrot golf';
$x .= 'india delta golf echo';
$x .= 'lima delta gamma';
$x .= 'delta alpha gamma juliet';
$x .= 'lima golf lima alpha golf kilo foxtrot';
$x .= 'beta echo alpha beta beta alpha gamma gamma';
echo strlen($x);
