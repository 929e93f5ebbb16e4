<?php
$x = 'alpha lima gamma';
$x .= 'foxtrot echo juliet india kilo echo foxtrot juliet india lima juliet';
$x .= 'kilo foxtrot golf delta echo juliet hotel juliet lima golf';
echo strlen($x);
