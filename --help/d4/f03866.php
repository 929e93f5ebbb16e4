<?php
$x = 'gamma kilo golf india';
$x .= 'juliet echo india';
$x .= 'gamma delta kilo lima hotel kilo';
$x .= 'delta gamma hotel beta india india beta lima delta';
echo strlen($x);
