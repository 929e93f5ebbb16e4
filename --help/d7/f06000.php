<?php
$x = 'kilo beta kilo hotel india kilo alpha';
$x .= 'hotel lima beta';
$x .= 'gamma echo lima golf';
$x .= 'delta foxtrot delta delta india';
$x .= 'juliet delta alpha hotel golf';
$x .= 'gamma alpha lima beta lima delta kilo foxtrot beta';
$x .= 'beta delta golf gamma kilo';
$x .= 'echo golf juliet hotel india golf india juliet';
$x .= 'beta juliet gamma echo lima india kilo echo india foxtrot india';
$x .= 'lima kilo golf echo beta echo kilo beta hotel beta';
$x .= 'lima golf golf foxtrot juliet gamma hotel foxtrot golf foxtrot delta';
$x .= 'delta alpha hotel lima kilo alpha beta beta';
$x .= 'beta alpha delta hotel alpha echo lima gamma juliet beta';
$x .= 'gamma foxtrot delta echo kilo gamma india alpha lima india gamma';
$x .= 'lima india echo alpha alpha india echo echo lima';
$x .= 'delta kilo golf delta kilo hotel';
$x .= 'juliet echo alpha echo lima beta alpha';
echo strlen($x);
