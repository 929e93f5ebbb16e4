<?php
$x = 'delta gamma hotel beta';
$x .= 'foxtrot delta india gamma india india echo alpha india';
$x .= 'kilo kilo lima golf delta alpha juliet gamma echo delta';
$x .= 'kilo foxtrot golf hotel kilo echo delta';
$x .= 'juliet beta gamma';
echo strlen($x);
