<?php
$x = 'delta kilo india alpha';
$x .= 'delta golf juliet foxtrot echo';
$x .= 'gamma kilo alpha beta foxtrot juliet beta';
$x .= 'juliet echo foxtrot';
$x .= 'hotel gamma juliet';
$x .= 'lima hotel gamma gamma gamma hotel juliet hotel golf gamma';
$x .= 'alpha echo beta beta golf golf juliet kilo foxtrot delta foxtrot';
$x .= 'delta alpha kilo beta india golf';
echo strlen($x);
