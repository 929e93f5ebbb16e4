<?php
$x = 'delta lima foxtrot delta gamma echo';
$x .= 'hotel foxtrot juliet';
$x .= 'echo juliet lima beta kilo';
$x .= 'delta gamma echo delta';
$x .= 'foxtrot alpha hotel foxtrot';
$x .= 'echo beta gamma alpha gamma juliet gamma gamma foxtrot';
$x .= 'lima juliet alpha golf india india';
echo strlen($x);
