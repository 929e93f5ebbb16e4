<?php
$x = 'beta juliet kilo india juliet';
$x .= 'delta india lima juliet echo foxtrot lima lima foxtrot juliet';
$x .= 'kilo juliet juliet beta hotel hotel echo delta juliet foxtrot echo echo';
$x .= 'foxtrot alpha echo alpha foxtrot lima delta hotel alpha foxtrot juliet golf';
$x .= 'india beta foxtrot delta gamma beta hotel';
$x .= 'alpha kilo alpha echo juliet echo foxtrot beta kilo echo lima delta';
$x .= 'beta echo golf gamma beta india beta echo hotel hotel';
$x .= 'hotel hotel hotel juliet juliet kilo kilo alpha juliet';
$x .= 'echo echo delta india juliet';
$x .= 'gamma foxtrot gamma gamma hotel hotel foxtrot lima';
$x .= 'kilo echo juliet lima india foxtrot gamma lima';
$x .= 'india beta delta lima kilo delta delta golf golf';
$x .= 'juliet hotel juliet';
$x .= 'beta alpha hotel beta echo hotel gamma hotel lima lima juliet';
$x .= 'juliet echo foxtrot india juliet kilo';
$x .= 'india delta gamma foxtrot';
$x .= 'juliet lima alpha echo gamma alpha alpha lima hotel juliet echo lima';
echo strlen($x);
