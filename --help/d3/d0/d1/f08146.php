<?php
$x = 'alpha juliet juliet echo gamma india echo gamma echo hotel foxtrot';
$x .= 'alpha delta alpha alpha kilo';
$x .= 'hotel gamma juliet foxtrot juliet golf kilo gamma juliet';
$x .= 'lima lima india kilo alpha beta kilo alpha alpha';
$x .= 'echo juliet alpha delta golf india beta';
$x .= 'hotel foxtrot hotel hotel';
$x .= 'foxtrot foxtrot foxtrot delta echo gamma delta';
echo strlen($x);
