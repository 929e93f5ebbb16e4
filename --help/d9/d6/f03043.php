<?php
$x = 'alpha lima delta hotel juliet delta juliet beta beta juliet';
$x .= 'juliet foxtrot golf foxtrot hotel hotel kilo beta';
$x .= 'kilo hotel echo';
$x .= 'lima golf delta alpha lima gamma india beta hotel gamma';
$x .= 'beta delta juliet kilo delta';
$x .= 'juliet golf foxtrot juliet golf beta echo kilo hotel gamma';
$x .= 'golf beta alpha india gamma hotel kilo foxtrot';
$x .= 'echo beta echo gamma gamma foxtrot juliet delta';
$x .= 'beta lima foxtrot juliet hotel beta kilo golf kilo echo kilo golf';
$x .= 'kilo lima golf foxtrot gamma golf foxtrot beta';
$x .= 'beta kilo lima lima beta beta delta gamma foxtrot alpha golf india';
$x .= 'delta gamma golf foxtrot delta foxtrot hotel';
$x .= 'india juliet hotel beta kilo gamma';
$x .= 'india gamma juliet lima kilo alpha hotel';
$x .= 'gamma juliet foxtrot foxtrot lima foxtrot kilo hotel alpha';
$x .= 'delta alpha lima delta kilo foxtrot india alpha beta';
echo strlen($x);
