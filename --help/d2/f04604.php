<?php
$x = 'golf juliet foxtrot lima golf golf hotel gamma';
$x .= 'juliet alpha kilo lima india lima delta foxtrot delta juliet';
$x .= 'golf echo hotel hotel';
$x .= 'alpha delta india lima gamma gamma gamma india golf beta kilo';
$x .= 'hotel foxtrot lima gamma';
$x .= 'delta kilo india juliet beta echo beta';
$x .= 'lima golf india delta kilo foxtrot foxtrot hotel beta';
$x .= 'india alpha golf';
$x .= 'india echo hotel hotel';
$x .= 'beta india kilo alpha lima golf india gamma delta kilo';
$x .= 'juliet foxtrot foxtrot beta juliet alpha juliet foxtrot';
echo strlen($x);
