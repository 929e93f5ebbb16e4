<?php
$x = 'juliet alpha lima gamma kilo lima';
$x .= 'lima india hotel';
$x .= 'echo lima juliet echo foxtrot foxtrot gamma';
echo strlen($x);
