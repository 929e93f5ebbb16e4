<?php
$x = 'delta hotel lima beta foxtrot lima golf foxtrot delta gamma';
$x .= 'kilo echo foxtrot foxtrot lima gamma';
$x .= 'echo delta echo juliet alpha india kilo';
$x .= 'alpha foxtrot beta';
$x .= 'gamma hotel alpha golf golf india juliet foxtrot foxtrot golf foxtrot beta';
$x .= 'lima golf india kilo foxtrot alpha alpha india juliet juliet beta foxtrot';
$x .= 'kilo india hotel kilo';
$x .= 'alpha echo beta kilo kilo juliet beta foxtrot lima india kilo';
$x .= 'lima delta alpha india';
$x .= 'india kilo foxtrot echo lima golf';
$x .= 'india echo echo lima india foxtrot alpha';
$x .= 'gamma echo lima kilo';
$x .= 'juliet hotel echo hotel echo foxtrot alpha foxtrot india india golf juliet';
$x .= 'beta india foxtrot delta delta';
$x .= 'india foxtrot delta alpha hotel kilo foxtrot beta beta';
$x .= 'echo lima kilo hotel juliet kilo lima alpha hotel alpha beta alpha';
echo strlen($x);
