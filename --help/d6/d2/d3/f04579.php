<?php
$x = 'foxtrot gamma lima delta';
$x .= 'lima kilo foxtrot';
$x .= 'hotel kilo kilo delta alpha hotel kilo';
echo strlen($x);
