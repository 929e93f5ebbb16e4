<?php
$x = 'delta beta gamma lima gamma foxtrot lima lima india foxtrot echo gamma';
$x .= 'hotel foxtrot kilo';
$x .= 'echo juliet golf juliet kilo hotel kilo';
$x .= 'beta echo delta beta lima';
$x .= 'india alpha juliet juliet echo juliet';
$x .= 'kilo echo foxtrot';
$x .= 'gamma kilo golf delta';
$x .= 'lima juliet alpha foxtrot gamma golf';
$x .= 'kilo hotel foxtrot gamma kilo';
$x .= 'kilo gamma hotel gamma foxtrot juliet';
$x .= 'beta alpha beta india';
$x .= 'hotel gamma gamma india alpha';
$x .= 'gamma alpha juliet echo lima alpha golf';
$x .= 'juliet alpha alpha india gamma gamma hotel foxtrot delta gamma golf golf';
$x .= 'beta delta alpha echo foxtrot kilo lima alpha india';
echo strlen($x);
