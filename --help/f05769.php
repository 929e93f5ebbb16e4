<?php
$x = 'hotel alpha beta juliet juliet kilo echo foxtrot gamma gamma';
$x .= 'juliet beta alpha india beta gamma hotel gamma';
$x .= 'beta gamma delta echo hotel juliet gamma';
$x .= 'foxtrot gamma juliet echo';
$x .= 'hotel kilo foxtrot golf foxtrot kilo lima gamma';
$x .= 'golf delta delta';
$x .= 'beta gamma echo gamma golf beta gamma echo echo kilo india kilo';
$x .= 'juliet kilo kilo india echo hotel kilo alpha';
$x .= 'golf hotel gamma juliet echo juliet beta hotel';
$x .= 'hotel india juliet hotel echo lima lima india';
$x .= 'alpha juliet alpha hotel echo delta foxtrot kilo delta foxtrot';
$x .= 'lima gamma lima hotel golf juliet beta echo kilo';
$x .= 'kilo kilo delta golf beta echo alpha alpha kilo echo india delta';
$x .= 'beta gamma beta lima lima juliet';
$x .= 'foxtrot juliet beta beta india gamma juliet alpha hotel';
echo strlen($x);
