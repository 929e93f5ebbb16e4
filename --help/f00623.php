<?php
$x = 'hotel juliet kilo';
$x .= 'gamma hotel alpha lima delta delta beta gamma kilo lima gamma';
$x .= 'alpha juliet foxtrot kilo kilo beta echo beta kilo gamma';
$x .= 'delta alpha foxtrot delta india hotel alpha foxtrot foxtrot gamma lima';
$x .= 'beta alpha alpha lima juliet alpha foxtrot alpha';
$x .= 'delta golf kilo foxtrot gamma beta foxtrot lima alpha delta foxtrot golf';
$x .= 'delta echo india';
$x .= 'alpha golf delta gamma echo gamma juliet kilo echo beta delta';
$x .= 'delta india india juliet echo hotel lima beta beta foxtrot golf';
$x .= 'beta alpha echo alpha golf gamma';
$x .= 'hotel gamma golf india';
$x .= 'india india kilo golf juliet';
echo strlen($x);
