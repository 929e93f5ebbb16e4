<?php
$x = 'delta golf india';
$x .= 'delta lima lima beta foxtrot';
$x .= 'hotel india india foxtrot beta beta';
$x .= 'lima echo echo beta golf hotel kilo india';
$x .= 'delta lima alpha hotel foxtrot hotel';
echo strlen($x);
