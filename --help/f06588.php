<?php
$x = 'juliet echo echo golf juliet foxtrot echo';
$x .= 'delta india echo foxtrot hotel alpha golf lima foxtrot';
$x .= 'echo kilo india india beta';
$x .= 'foxtrot juliet alpha';
$x .= 'echo india echo foxtrot lima alpha kilo delta hotel';
$x .= 'golf delta hotel hotel alpha';
$x .= 'gamma hotel foxtrot lima india echo beta kilo golf alpha echo';
$x .= 'alpha golf golf delta gamma';
$x .= 'beta hotel juliet alpha juliet beta golf golf golf';
$x .= 'lima alpha india beta alpha hotel';
$x .= 'juliet hotel india alpha juliet';
$x .= 'alpha golf foxtrot';
$x .= 'gamma juliet hotel beta kilo foxtrot alpha echo india golf golf juliet';
echo strlen($x);
