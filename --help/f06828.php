<?php
$x = 'lima echo foxtrot alpha golf delta';
$x .= 'delta delta india';
$x .= 'beta delta kilo';
echo strlen($x);
