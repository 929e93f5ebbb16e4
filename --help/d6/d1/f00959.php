<?php
$x = 'delta kilo golf delta golf beta echo';
$x .= 'hotel echo lima juliet delta echo lima alpha';
$x .= 'alpha echo gamma lima golf foxtrot india';
echo strlen($x);
