<?php
$x = 'golf india echo beta golf alpha foxtrot juliet';
$x .= 'alpha beta juliet juliet juliet delta golf echo gamma kilo delta lima';
$x .= 'kilo alpha gamma hotel gamma gamma';
$x .= 'hotel lima india gamma hotel juliet delta beta hotel alpha juliet hotel';
$x .= 'echo lima alpha juliet alpha';
$x .= 'gamma india gamma';
$x .= 'india alpha juliet india';
$x .= 'delta echo india';
$x .= 'golf beta foxtrot';
$x .= 'echo beta gamma gamma echo kilo india';
echo strlen($x);
