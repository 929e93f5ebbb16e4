<?php
$x = 'golf gamma alpha beta delta';
$x .= 'juliet kilo alpha';
$x .= 'gamma lima echo lima juliet';
echo strlen($x);
