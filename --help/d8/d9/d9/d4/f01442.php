<?php
$x = 'lima hotel golf';
$x .= 'golf beta india india echo golf delta delta gamma';
$x .= 'lima alpha lima alpha hotel beta gamma foxtrot hotel hotel lima foxtrot';
$x .= 'alpha golf juliet kilo echo golf echo';
$x .= 'delta echo hotel juliet delta alpha lima delta juliet kilo gamma juliet';
$x .= 'delta gamma foxtrot hotel india delta golf juliet beta golf foxtrot beta';
$x .= 'delta juliet echo delta alpha';
$x .= 'hotel juliet juliet hotel';
$x .= 'delta golf foxtrot delta echo';
$x .= 'foxtrot lima alpha echo kilo juliet foxtrot foxtrot foxtrot';
$x .= 'golf beta golf india lima foxtrot beta';
$x .= 'kilo golf kilo delta juliet kilo juliet india delta india';
$x .= 'juliet india lima india golf india gamma lima foxtrot india india';
$x .= 'hotel india alpha hotel golf alpha';
$x .= 'juliet alpha beta foxtrot delta golf delta';
echo strlen($x);
