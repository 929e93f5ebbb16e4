<?php
$x = 'foxtrot alpha beta kilo kilo';
$x .= 'juliet echo gamma foxtrot kilo india gamma juliet india india beta gamma';
$x .= 'juliet beta golf echo delta beta golf alpha juliet';
$x .= 'kilo echo hotel india foxtrot';
$x .= 'lima lima echo lima juliet';
$x .= 'delta juliet kilo echo beta delta golf india juliet india juliet kilo';
echo strlen($x);
