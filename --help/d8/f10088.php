<?php
$x = 'lima lima alpha echo lima hotel hotel echo foxtrot golf';
$x .= 'beta juliet echo gamma india lima foxtrot foxtrot foxtrot beta delta';
$x .= 'delta echo beta kilo echo foxtrot beta alpha echo kilo golf delta';
$x .= 'gamma lima golf india beta lima hotel beta india delta juliet';
$x .= 'foxtrot kilo delta';
$x .= 'echo echo kilo alpha';
$x .= 'juliet beta delta foxtrot';
$x .= 'lima kilo juliet hotel echo beta foxtrot india lima kilo';
$x .= 'delta gamma golf beta foxtrot alpha juliet kilo golf lima';
$x .= 'kilo lima lima lima echo foxtrot';
$x .= 'echo lima juliet juliet echo lima hotel lima';
$x .= 'gamma delta echo alpha delta gamma india beta';
$x .= 'india alpha echo gamma';
$x .= 'juliet foxtrot india india kilo foxtrot golf';
$x .= 'juliet echo lima foxtrot golf gamma';
echo strlen($x);
