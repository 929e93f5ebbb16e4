<?php
$x = 'juliet india alpha india foxtrot delta echo beta juliet juliet beta echo';
$x .= 'india juliet beta golf echo lima delta beta foxtrot';
$x .= 'beta echo gamma kilo';
$x .= 'alpha hotel india hotel kilo hotel echo';
$x .= 'golf delta kilo golf gamma golf golf alpha';
$x .= 'foxtrot gamma kilo foxtrot alpha lima';
$x .= 'lima golf gamma echo golf echo india';
$x .= 'lima golf gamma juliet golf kilo hotel';
$x .= 'beta gamma delta lima foxtrot delta india';
$x .= 'alpha hotel gamma gamma lima delta alpha alpha beta';
echo strlen($x);
