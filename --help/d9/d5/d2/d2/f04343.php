<?php
$x = 'lima gamma juliet beta hotel hotel gamma kilo beta golf';
$x .= 'echo gamma foxtrot delta kilo delta delta foxtrot';
$x .= 'alpha kilo juliet lima foxtrot gamma gamma';
$x .= 'alpha foxtrot juliet delta alpha foxtrot india echo india gamma gamma kilo';
$x .= 'foxtrot delta juliet golf foxtrot lima lima india juliet lima';
$x .= 'india india echo lima echo';
$x .= 'kilo juliet delta golf';
$x .= 'kilo lima beta hotel hotel gamma';
$x .= 'echo golf foxtrot';
$x .= 'beta kilo echo';
$x .= 'india gamma golf echo kilo lima hotel kilo juliet';
$x .= 'kilo foxtrot india echo alpha juliet juliet';
$x .= 'foxtrot foxtrot kilo golf india delta';
echo strlen($x);
