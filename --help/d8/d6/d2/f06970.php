<?php
$x = 'lima india foxtrot gamma india india lima india';
$x .= 'india gamma hotel foxtrot foxtrot gamma delta';
echo strlen($x);
