<?php
$x = 'echo golf juliet foxtrot';
$x .= 'juliet alpha gamma foxtrot india';
$x .= 'kilo india hotel';
echo strlen($x);
