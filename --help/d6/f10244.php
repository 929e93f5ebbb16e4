<?php
$x = 'alpha kilo juliet hotel';
$x .= 'alpha alpha foxtrot echo juliet beta';
$x .= 'india echo delta lima delta delta';
$x .= 'lima foxtrot gamma echo golf beta hotel';
$x .= 'gamma lima kilo alpha golf golf lima gamma echo echo delta';
$x .= 'foxtrot lima echo echo kilo hotel alpha foxtrot alpha';
$x .= 'india juliet gamma echo kilo delta india';
$x .= 'foxtrot foxtrot echo beta echo alpha gamma';
$x .= 'hotel hotel alpha beta hotel juliet echo gamma golf';
$x .= 'hotel beta kilo echo beta foxtrot beta lima';
$x .= 'gamma golf india';
$x .= 'lima delta alpha india delta lima beta hotel';
$x .= 'juliet foxtrot india juliet gamma kilo echo beta alpha';
echo strlen($x);
