<?php
$x = 'beta juliet hotel gamma echo delta golf gamma';
$x .= 'kilo golf beta foxtrot foxtrot alpha';
$x .= 'delta juliet beta juliet delta golf juliet juliet';
$x .= 'lima india india alpha echo juliet';
$x .= 'hotel foxtrot delta juliet alpha alpha';
$x .= 'kilo kilo kilo hotel golf echo juliet kilo gamma';
$x .= 'lima lima juliet delta foxtrot delta beta delta lima delta';
$x .= 'foxtrot beta juliet delta beta echo alpha echo';
$x .= 'delta hotel lima golf hotel gamma india echo kilo kilo golf india';
$x .= 'kilo alpha beta kilo lima golf india india gamma hotel';
$x .= 'echo lima golf delta gamma lima delta alpha golf';
echo strlen($x);
