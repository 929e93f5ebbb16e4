<?php
$x = 'alpha juliet india juliet juliet lima beta';
$x .= 'beta echo golf juliet foxtrot golf beta kilo';
$x .= 'delta golf golf beta delta foxtrot';
$x .= 'foxtrot india juliet hotel echo';
$x .= 'alpha echo lima kilo delta hotel india juliet alpha beta';
$x .= 'gamma lima kilo golf juliet india beta foxtrot lima hotel';
$x .= 'delta delta golf';
$x .= 'echo beta alpha';
$x .= 'juliet alpha foxtrot foxtrot echo echo';
$x .= 'foxtrot foxtrot delta gamma delta lima hotel hotel juliet alpha';
$x .= 'india alpha gamma juliet kilo foxtrot beta gamma kilo echo';
$x .= 'kilo hotel juliet echo lima gamma foxtrot';
$x .= 'foxtrot kilo foxtrot';
$x .= 'india alpha gamma lima alpha golf lima india';
$x .= 'gamma lima gamma alpha foxtrot lima juliet lima';
$x .= 'alpha foxtrot alpha';
echo strlen($x);
