<?php
$x = 'delta alpha golf lima golf foxtrot gamma';
$x .= 'kilo hotel juliet echo echo';
$x .= 'beta juliet echo hotel beta';
$x .= 'foxtrot delta kilo alpha golf lima juliet delta hotel beta';
$x .= 'gamma golf kilo alpha golf echo golf beta delta';
$x .= 'delta hotel lima gamma juliet delta hotel hotel hotel kilo hotel';
$x .= 'golf beta alpha delta';
$x .= 'juliet hotel kilo alpha golf gamma lima hotel india golf alpha echo';
$x .= 'delta juliet lima echo';
$x .= 'alpha beta alpha hotel juliet alpha gamma lima';
$x .= 'beta kilo foxtrot echo lima';
$x .= 'beta foxtrot lima foxtrot lima foxtrot beta';
$x .= 'echo echo delta lima';
$x .= 'kilo echo foxtrot india lima alpha delta alpha kilo beta gamma';
$x .= 'juliet juliet foxtrot lima juliet india golf delta beta echo beta';
$x .= 'golf india lima echo kilo hotel foxtrot';
$x .= 'india golf alpha hotel india lima golf';
echo strlen($x);
