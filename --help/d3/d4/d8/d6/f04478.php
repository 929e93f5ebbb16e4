<?php
$x = 'kilo lima kilo india';
$x .= 'foxtrot delta echo gamma foxtrot kilo';
$x .= 'delta beta juliet gamma hotel';
$x .= 'gamma hotel kilo foxtrot';
echo strlen($x);
