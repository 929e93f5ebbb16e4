<?php
$x = 'lima beta lima india hotel';
$x .= 'beta lima juliet kilo delta';
$x .= 'alpha india hotel juliet hotel juliet';
$x .= 'beta kilo golf kilo kilo';
$x .= 'alpha beta kilo echo beta alpha golf india india echo india';
$x .= 'hotel echo echo lima echo lima lima';
$x .= 'gamma kilo alpha foxtrot gamma lima kilo kilo foxtrot gamma';
$x .= 'golf juliet echo kilo beta alpha';
$x .= 'kilo beta foxtrot alpha india kilo';
$x .= 'beta beta golf india hotel';
$x .= 'alpha foxtrot hotel juliet';
$x .= 'gamma foxtrot alpha gamma echo echo';
$x .= 'lima foxtrot beta';
echo strlen($x);
