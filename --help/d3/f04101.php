<?php
$x = 'echo kilo alpha kilo india';
$x .= 'lima delta golf foxtrot india kilo hotel kilo lima juliet gamma lima';
echo strlen($x);
