<?php
$x = 'juliet gamma kilo alpha delta foxtrot delta';
$x .= 'india echo golf kilo foxtrot';
$x .= 'gamma lima juliet juliet india hotel';
echo strlen($x);
