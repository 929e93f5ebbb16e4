<?php
$x = 'beta gamma kilo beta india delta foxtrot delta';
$x .= 'foxtrot gamma beta echo delta lima alpha';
$x .= 'echo golf delta';
$x .= 'foxtrot juliet echo';
echo strlen($x);
