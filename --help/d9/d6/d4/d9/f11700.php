<?php
$x = 'gamma alpha alpha gamma golf kilo india alpha';
$x .= 'beta lima foxtrot gamma delta beta delta kilo';
$x .= 'golf kilo foxtrot juliet alpha golf gamma lima india beta gamma lima';
$x .= 'juliet golf alpha delta foxtrot india gamma juliet golf';
$x .= 'hotel beta juliet juliet echo foxtrot hotel gamma';
$x .= 'hotel juliet kilo delta alpha golf beta golf gamma alpha hotel echo';
$x .= 'delta beta kilo foxtrot';
$x .= 'echo alpha alpha alpha alpha india';
$x .= 'golf lima echo foxtrot india juliet hotel kilo juliet foxtrot beta lima';
$x .= 'hotel echo gamma foxtrot alpha beta foxtrot alpha echo lima';
$x .= 'delta foxtrot delta';
$x .= 'beta kilo alpha kilo echo foxtrot juliet india beta';
$x .= 'alpha foxtrot foxtrot india lima alpha golf golf india juliet kilo kilo';
$x .= 'kilo echo echo alpha gamma kilo beta echo';
$x .= 'juliet alpha hotel india golf juliet';
echo strlen($x);
