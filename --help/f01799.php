<?php
$x = 'golf hotel india india';
$x .= 'golf alpha kilo beta hotel hotel juliet kilo delta gamma delta';
$x .= 'lima kilo juliet kilo beta';
$x .= 'india lima juliet alpha alpha golf beta india gamma golf';
$x .= 'delta juliet beta foxtrot india india golf hotel beta echo beta delta';
$x .= 'alpha hotel juliet alpha kilo juliet echo alpha juliet beta kilo';
$x .= 'lima juliet juliet beta juliet foxtrot foxtrot alpha';
echo strlen($x);
