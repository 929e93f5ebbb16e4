<?php
$x = 'kilo gamma echo lima gamma lima beta juliet alpha echo golf alpha';
$x .= 'golf hotel golf';
$x .= 'kilo alpha hotel';
$x .= 'lima kilo echo beta gamma india golf';
$x .= 'lima foxtrot foxtrot beta hotel foxtrot lima juliet juliet delta foxtrot';
$x .= 'hotel kilo india alpha golf beta foxtrot echo juliet foxtrot juliet alpha';
$x .= 'foxtrot hotel alpha foxtrot alpha gamma';
$x .= 'india foxtrot india india india beta india hotel golf kilo delta gamma';
$x .= 'lima lima india alpha';
$x .= 'lima alpha juliet beta gamma';
$x .= 'lima delta delta kilo hotel kilo hotel beta alpha lima kilo alpha';
$x .= 'hotel foxtrot kilo juliet golf foxtrot';
$x .= 'echo india gamma echo delta golf lima hotel india foxtrot echo';
$x .= 'beta echo juliet delta lima foxtrot golf gamma gamma kilo';
$x .= 'beta hotel beta delta';
echo strlen($x);
