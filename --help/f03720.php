<?php
$x = 'gamma golf juliet alpha echo';
$x .= 'india lima hotel alpha india foxtrot hotel beta lima beta lima';
$x .= 'juliet beta alpha hotel juliet hotel juliet juliet golf golf beta foxtrot';
$x .= 'delta hotel kilo';
$x .= 'kilo kilo kilo foxtrot';
$x .= 'alpha echo lima hotel golf lima';
$x .= 'golf beta delta beta foxtrot alpha lima golf echo delta golf india';
$x .= 'alpha alpha juliet delta alpha kilo echo delta lima';
$x .= 'beta kilo juliet';
$x .= 'kilo lima alpha delta';
echo strlen($x);
