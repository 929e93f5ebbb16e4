<?php
$x = 'echo gamma india kilo lima';
$x .= 'foxtrot gamma india echo juliet gamma juliet juliet india lima';
$x .= 'juliet beta gamma delta hotel india juliet';
$x .= 'delta golf kilo kilo';
$x .= 'india juliet india';
echo strlen($x);
