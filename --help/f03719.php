<?php
$x = 'echo echo echo';
$x .= 'beta hotel lima alpha juliet echo lima echo beta gamma golf';
$x .= 'foxtrot juliet india';
$x .= 'delta kilo alpha kilo delta kilo echo hotel beta gamma';
$x .= 'beta juliet gamma delta hotel';
$x .= 'gamma gamma lima golf kilo foxtrot hotel beta juliet foxtrot echo gamma';
$x .= 'golf golf india alpha alpha juliet';
$x .= 'hotel beta delta india alpha delta golf kilo india';
$x .= 'beta juliet india delta delta delta echo echo gamma alpha';
$x .= 'alpha alpha echo echo';
$x .= 'juliet echo kilo alpha gamma golf hotel kilo';
$x .= 'juliet india foxtrot juliet alpha kilo india';
$x .= 'kilo kilo alpha alpha delta delta alpha foxtrot delta';
$x .= 'beta kilo india gamma';
$x .= 'echo foxtrot beta';
echo strlen($x);
