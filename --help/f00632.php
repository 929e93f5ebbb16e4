<?php
$x = 'foxtrot hotel beta foxtrot delta gamma echo foxtrot hotel lima india delta';
$x .= 'kilo juliet foxtrot delta lima golf india alpha juliet juliet gamma gamma';
$x .= 'india alpha delta beta hotel india juliet juliet golf delta kilo kilo';
$x .= 'hotel foxtrot echo lima delta beta golf';
$x .= 'foxtrot beta delta delta echo kilo gamma juliet gamma alpha';
$x .= 'alpha india gamma echo golf';
$x .= 'lima kilo hotel beta';
$x .= 'kilo golf india';
$x .= 'kilo echo hotel juliet gamma echo gamma juliet alpha';
$x .= 'beta lima kilo delta';
$x .= 'foxtrot echo lima gamma hotel lima';
$x .= 'lima hotel hotel gamma lima foxtrot alpha';
echo strlen($x);
