<?php
$x = 'lima juliet echo kilo lima foxtrot india foxtrot';
$x .= 'beta beta india hotel hotel beta delta hotel juliet juliet gamma';
$x .= 'foxtrot juliet golf kilo echo hotel beta delta india beta golf';
$x .= 'echo golf delta foxtrot foxtrot';
$x .= 'golf echo juliet';
$x .= 'lima echo alpha golf juliet golf';
$x .= 'foxtrot alpha gamma lima foxtrot delta kilo india beta beta';
$x .= 'kilo beta foxtrot gamma gamma';
$x .= 'india juliet alpha juliet foxtrot delta echo beta delta beta';
$x .= 'foxtrot echo alpha lima india alpha kilo';
$x .= 'gamma golf hotel kilo hotel hotel';
$x .= 'india kilo foxtrot lima gamma echo';
$x .= 'india alpha golf';
$x .= 'echo juliet juliet foxtrot delta echo beta hotel gamma';
echo strlen($x);
