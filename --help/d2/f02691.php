<?php
$x = 'gamma kilo kilo golf echo juliet';
$x .= 'delta kilo golf gamma india';
echo strlen($x);
