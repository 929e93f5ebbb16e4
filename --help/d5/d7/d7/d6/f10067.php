<?php
$x = 'lima gamma echo delta delta india alpha beta lima india';
$x .= 'foxtrot gamma gamma lima beta delta echo india gamma';
echo strlen($x);
