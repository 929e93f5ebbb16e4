<?php
$x = 'beta golf kilo lima juliet foxtrot echo kilo';
$x .= 'gamma lima delta foxtrot juliet beta';
echo strlen($x);
