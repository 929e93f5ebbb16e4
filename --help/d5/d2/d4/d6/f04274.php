<?php
$x = 'gamma juliet kilo juliet echo beta delta delta';
$x .= 'alpha alpha juliet delta delta kilo india lima echo';
echo strlen($x);
