<?php
$x = 'echo hotel juliet lima kilo hotel';
$x .= 'gamma lima kilo hotel lima india';
echo strlen($x);
