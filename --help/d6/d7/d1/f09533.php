<?php
$x = 'juliet delta juliet hotel echo beta golf echo';
$x .= 'delta gamma lima delta foxtrot beta';
$x .= 'foxtrot beta gamma foxtrot foxtrot juliet gamma gamma gamma delta';
$x .= 'delta juliet hotel alpha golf';
$x .= 'juliet juliet hotel juliet foxtrot';
$x .= 'foxtrot golf alpha';
$x .= 'delta lima india juliet kilo beta golf juliet kilo foxtrot delta';
$x .= 'beta beta delta gamma foxtrot echo hotel juliet alpha delta foxtrot';
$x .= 'beta beta kilo hotel gamma';
$x .= 'lima golf golf india';
echo strlen($x);
