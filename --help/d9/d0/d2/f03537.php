<?php
$x = 'lima juliet juliet echo lima kilo lima alpha echo';
$x .= 'alpha hotel lima';
$x .= 'foxtrot hotel india echo alpha gamma gamma echo juliet';
echo strlen($x);
