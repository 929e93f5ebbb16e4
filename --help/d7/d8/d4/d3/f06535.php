<?php
$x = 'delta beta beta delta';
$x .= 'alpha lima juliet foxtrot gamma delta alpha juliet echo india';
echo strlen($x);
