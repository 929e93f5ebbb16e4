<?php
$x = 'golf beta juliet lima echo beta foxtrot gamma';
$x .= 'kilo golf lima foxtrot golf delta hotel india alpha';
$x .= 'gamma lima india gamma kilo echo hotel echo';
$x .= 'juliet foxtrot lima kilo delta lima india';
$x .= 'kilo juliet foxtrot juliet alpha delta india hotel lima golf beta alpha';
$x .= 'juliet echo echo lima alpha juliet alpha';
$x .= 'golf echo golf foxtrot delta beta';
$x .= 'india gamma india india';
$x .= 'lima lima juliet alpha alpha gamma';
$x .= 'golf echo gamma juliet gamma beta golf india gamma';
$x .= 'lima golf beta india gamma golf foxtrot kilo hotel';
$x .= 'foxtrot beta kilo kilo gamma alpha kilo';
$x .= 'golf echo gamma beta delta foxtrot hotel golf';
$x .= 'lima alpha foxtrot';
$x .= 'alpha india alpha kilo delta beta india';
$x .= 'delta echo juliet gamma lima foxtrot alpha kilo kilo';
$x .= 'foxtrot echo foxtrot golf lima hotel lima echo hotel hotel';
echo strlen($x);
