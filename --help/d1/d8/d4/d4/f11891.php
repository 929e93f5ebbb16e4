<?php
$x = 'alpha juliet hotel';
$x .= 'kilo lima juliet foxtrot gamma juliet';
$x .= 'kilo beta hotel foxtrot echo golf kilo delta lima lima beta';
$x .= 'alpha india alpha gamma delta beta lima gamma alpha lima';
$x .= 'foxtrot lima hotel gamma india delta foxtrot echo foxtrot delta';
$x .= 'foxtrot foxtrot gamma alpha india beta golf foxtrot beta delta echo golf';
echo strlen($x);
