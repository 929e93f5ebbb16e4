<?php
$x = 'lima beta lima delta foxtrot india lima golf beta';
$x .= 'beta gamma hotel india beta echo beta gamma kilo';
$x .= 'echo golf delta foxtrot india alpha kilo';
echo strlen($x);
