<?php
$x = 'lima kilo alpha kilo golf';
$x .= 'beta juliet foxtrot kilo foxtrot gamma gamma gamma gamma echo echo';
$x .= 'delta beta hotel alpha echo beta india echo';
$x .= 'echo alpha hotel';
echo strlen($x);
