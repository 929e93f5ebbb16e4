<?php
$x = 'lima gamma golf juliet delta golf india gamma echo kilo kilo juliet';
$x .= 'alpha gamma foxtrot lima beta alpha delta lima delta india beta kilo';
$x .= 'lima kilo lima alpha juliet foxtrot juliet golf foxtrot beta echo delta';
$x .= 'lima echo foxtrot juliet';
$x .= 'golf lima lima india alpha india alpha gamma';
$x .= 'alpha delta lima gamma echo lima';
$x .= 'hotel echo delta';
$x .= 'alpha lima india alpha juliet hotel beta alpha';
$x .= 'juliet kilo alpha foxtrot';
$x .= 'golf beta delta juliet foxtrot kilo hotel hotel';
$x .= 'golf juliet kilo lima india alpha alpha lima hotel';
echo strlen($x);
