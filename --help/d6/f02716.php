<?php
$x = 'gamma delta gamma kilo gamma';
$x .= 'delta alpha kilo kilo';
$x .= 'lima delta beta';
$x .= 'delta delta delta golf lima alpha hotel lima kilo golf golf lima';
$x .= 'juliet kilo gamma echo lima hotel echo golf kilo';
$x .= 'alpha foxtrot kilo';
$x .= 'delta beta alpha alpha india hotel';
$x .= 'golf golf beta gamma juliet beta golf';
echo strlen($x);
