<?php
$x = 'gamma echo beta beta lima hotel india hotel golf delta echo gamma';
$x .= 'hotel india echo beta golf gamma lima india';
$x .= 'delta golf delta juliet delta delta delta lima';
$x .= 'beta juliet alpha golf india hotel';
$x .= 'hotel beta foxtrot';
$x .= 'golf juliet lima foxtrot alpha india juliet foxtrot foxtrot beta';
$x .= 'gamma golf alpha delta foxtrot delta';
$x .= 'lima alpha gamma lima gamma kilo golf beta lima juliet';
$x .= 'golf juliet echo lima hotel gamma golf juliet beta alpha kilo foxtrot';
$x .= 'beta kilo echo india alpha delta';
$x .= 'lima gamma gamma lima hotel juliet foxtrot';
echo strlen($x);
