<?php
$x = 'golf beta echo beta delta hotel juliet hotel';
$x .= 'alpha hotel alpha delta echo';
$x .= 'golf delta echo india foxtrot';
$x .= 'kilo alpha hotel beta alpha golf alpha delta gamma lima juliet india';
$x .= 'alpha india juliet echo';
$x .= 'delta india india delta lima india alpha';
$x .= 'india delta gamma foxtrot alpha beta hotel foxtrot india alpha kilo';
$x .= 'golf lima india kilo';
$x .= 'juliet delta lima beta beta golf beta alpha alpha foxtrot';
echo strlen($x);
