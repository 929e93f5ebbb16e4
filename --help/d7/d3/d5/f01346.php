<?php
$x = 'delta echo golf beta india delta gamma golf echo foxtrot alpha';
$x .= 'echo lima india beta golf juliet hotel kilo hotel foxtrot';
$x .= 'hotel kilo lima kilo juliet lima india kilo lima lima india hotel';
$x .= 'gamma beta hotel kilo echo golf echo hotel juliet';
$x .= 'kilo hotel golf golf';
$x .= 'hotel kilo gamma echo golf india alpha beta echo echo';
$x .= 'alpha juliet kilo hotel juliet delta foxtrot echo';
$x .= 'kilo foxtrot gamma echo echo';
$x .= 'hotel lima hotel hotel echo golf';
$x .= 'delta hotel foxtrot delta hotel gamma echo lima kilo lima alpha india';
$x .= 'juliet golf beta delta lima lima';
$x .= 'hotel gamma golf delta echo hotel';
$x .= 'beta kilo foxtrot lima alpha juliet gamma';
$x .= 'alpha gamma echo kilo kilo';
$x .= 'alpha golf echo beta delta india';
$x .= 'india gamma lima india delta golf foxtrot hotel alpha foxtrot echo';
$x .= 'juliet gamma echo delta gamma golf gamma lima';
echo strlen($x);
