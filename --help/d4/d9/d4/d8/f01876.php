<?php
$x = 'beta delta hotel juliet juliet echo india india';
$x .= 'alpha alpha juliet delta kilo golf delta alpha golf';
$x .= 'foxtrot alpha lima golf kilo alpha hotel echo';
$x .= 'echo lima echo golf hotel beta delta';
echo strlen($x);
