<?php
$x = 'golf juliet kilo delta delta foxtrot gamma juliet kilo foxtrot lima';
$x .= 'india gamma kilo kilo golf delta echo delta echo delta';
echo strlen($x);
