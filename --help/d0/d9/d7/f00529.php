<?php
$x = 'foxtrot beta juliet india lima kilo golf kilo golf beta golf echo';
$x .= 'lima kilo gamma';
$x .= 'kilo kilo hotel beta foxtrot alpha';
$x .= 'juliet lima india india delta golf india';
echo strlen($x);
