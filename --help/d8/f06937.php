<?php
$x = 'india india kilo foxtrot hotel lima india hotel echo';
$x .= 'lima kilo juliet kilo echo beta alpha';
$x .= 'gamma delta foxtrot juliet';
echo strlen($x);
