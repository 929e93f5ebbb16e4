<?php
$x = 'lima india alpha alpha beta india echo hotel kilo echo';
$x .= 'juliet foxtrot golf delta beta lima gamma india juliet echo';
$x .= 'lima lima juliet beta golf beta golf';
$x .= 'lima kilo kilo foxtrot india alpha';
$x .= 'delta kilo lima golf hotel foxtrot kilo golf gamma beta lima india';
$x .= 'kilo alpha kilo kilo foxtrot alpha lima beta foxtrot golf';
$x .= 'foxtrot golf india golf foxtrot kilo india alpha beta';
echo strlen($x);
