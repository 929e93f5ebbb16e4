<?php
$x = 'alpha golf beta golf hotel hotel beta kilo kilo';
$x .= 'beta golf hotel gamma gamma echo golf beta lima kilo';
$x .= 'delta golf foxtrot kilo golf gamma alpha';
$x .= 'kilo foxtrot echo beta alpha foxtrot lima delta india golf';
$x .= 'hotel lima golf delta juliet beta hotel beta beta alpha india delta';
$x .= 'alpha echo lima foxtrot kilo alpha foxtrot';
$x .= 'lima beta golf delta beta lima gamma echo juliet delta';
$x .= 'gamma echo beta echo juliet alpha gamma';
$x .= 'juliet golf beta gamma india';
$x .= 'juliet india golf golf gamma beta gamma gamma delta alpha beta hotel';
$x .= 'india foxtrot lima kilo foxtrot kilo golf juliet';
$x .= 'hotel juliet lima foxtrot alpha juliet lima beta lima juliet lima hotel';
$x .= 'kilo india echo alpha kilo alpha';
$x .= 'gamma beta alpha hotel golf gamma foxtrot india';
$x .= 'hotel hotel lima india india india india';
$x .= 'delta foxtrot foxtrot delta delta alpha kilo hotel alpha foxtrot golf';
echo strlen($x);
