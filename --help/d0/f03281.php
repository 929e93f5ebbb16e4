<?php
$x = 'juliet echo foxtrot juliet lima gamma hotel';
$x .= 'foxtrot gamma echo hotel golf alpha juliet foxtrot echo kilo hotel';
$x .= 'alpha golf foxtrot echo hotel gamma kilo delta gamma';
$x .= 'beta india juliet lima lima gamma kilo juliet lima golf kilo';
$x .= 'alpha kilo foxtrot delta hotel beta juliet foxtrot alpha';
$x .= 'kilo india lima hotel foxtrot';
$x .= 'india hotel alpha foxtrot lima kilo beta delta hotel';
$x .= 'foxtrot golf golf juliet gamma echo hotel juliet lima';
$x .= 'lima foxtrot echo echo golf india';
$x .= 'alpha beta delta lima golf beta foxtrot juliet india golf kilo';
$x .= 'hotel golf lima gamma echo lima';
$x .= 'alpha lima juliet hotel beta alpha';
echo strlen($x);
