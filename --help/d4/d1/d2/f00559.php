<?php
$x = 'delta delta lima delta kilo kilo india kilo beta';
$x .= 'gamma foxtrot kilo alpha kilo';
$x .= 'delta juliet foxtrot gamma lima juliet foxtrot beta echo golf';
$x .= 'echo india india foxtrot foxtrot kilo gamma';
$x .= 'golf kilo kilo india echo hotel beta foxtrot delta foxtrot gamma foxtrot';
$x .= 'hotel golf hotel echo';
$x .= 'hotel kilo india beta gamma kilo gamma';
$x .= 'delta alpha kilo echo gamma delta india foxtrot lima';
$x .= 'lima beta echo kilo lima kilo kilo delta echo india';
$x .= 'kilo hotel beta golf';
$x .= 'juliet lima hotel hotel juliet echo juliet foxtrot juliet india';
$x .= 'gamma gamma india beta delta gamma';
echo strlen($x);
