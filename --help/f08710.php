<?php
$x = 'hotel kilo kilo alpha lima lima lima kilo beta delta';
$x .= 'golf juliet juliet gamma india delta lima hotel india kilo';
$x .= 'echo echo lima alpha foxtrot gamma kilo juliet hotel gamma';
$x .= 'foxtrot hotel lima hotel';
$x .= 'kilo india foxtrot beta';
$x .= 'india india delta kilo hotel beta gamma';
$x .= 'gamma alpha echo foxtrot lima india';
$x .= 'alpha gamma kilo alpha alpha alpha';
$x .= 'india india hotel juliet foxtrot gamma';
$x .= 'hotel kilo alpha gamma lima gamma juliet gamma lima';
$x .= 'alpha kilo gamma juliet alpha kilo delta';
$x .= 'gamma gamma foxtrot delta golf golf juliet foxtrot beta foxtrot alpha foxtrot';
$x .= 'beta juliet hotel kilo beta beta lima india beta echo';
$x .= 'lima delta alpha';
$x .= 'kilo echo alpha beta alpha gamma';
$x .= 'india gamma lima delta hotel juliet hotel kilo';
$x .= 'echo juliet lima gamma golf';
echo strlen($x);
