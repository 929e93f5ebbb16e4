<?php
$x = 'kilo juliet lima alpha alpha kilo foxtrot foxtrot beta juliet beta lima';
$x .= 'echo beta alpha golf';
$x .= 'kilo kilo india foxtrot';
$x .= 'kilo kilo india kilo juliet delta alpha india';
$x .= 'delta gamma juliet delta';
echo strlen($x);
