<?php
$x = 'lima alpha hotel juliet india juliet';
$x .= 'gamma echo kilo echo hotel';
echo strlen($x);
