<?php
$x = 'lima hotel foxtrot gamma kilo foxtrot echo foxtrot beta alpha';
$x .= 'gamma juliet gamma golf golf delta lima golf juliet beta juliet';
$x .= 'echo delta alpha lima gamma india delta golf foxtrot delta kilo kilo';
$x .= 'hotel hotel lima india echo golf golf';
$x .= 'delta beta gamma hotel beta hotel alpha gamma';
$x .= 'india foxtrot golf india';
$x .= 'hotel echo lima india gamma lima india alpha golf foxtrot foxtrot';
$x .= 'golf gamma lima juliet juliet india juliet';
$x .= 'golf delta delta lima beta beta';
$x .= 'golf hotel kilo foxtrot lima india';
$x .= 'beta echo echo juliet kilo gamma beta foxtrot kilo';
echo strlen($x);
