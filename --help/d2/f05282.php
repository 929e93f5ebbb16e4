<?php
$x = 'delta lima alpha echo golf';
$x .= 'beta golf india';
$x .= 'kilo lima echo beta foxtrot golf gamma';
$x .= 'beta alpha juliet alpha delta foxtrot delta india kilo india';
$x .= 'delta delta echo gamma beta kilo kilo kilo';
echo strlen($x);
