<?php
$x = 'foxtrot juliet echo foxtrot golf delta kilo';
$x .= 'echo golf beta delta alpha';
$x .= 'lima india alpha golf beta foxtrot beta india india gamma foxtrot';
$x .= 'golf beta gamma gamma gamma delta hotel foxtrot alpha juliet golf';
$x .= 'lima beta beta echo india golf gamma';
$x .= 'golf hotel gamma india delta hotel foxtrot lima alpha beta delta';
$x .= 'beta echo gamma beta lima lima golf kilo delta juliet';
$x .= 'juliet india alpha hotel hotel';
$x .= 'lima delta juliet gamma foxtrot delta hotel';
$x .= 'delta golf echo juliet beta golf';
$x .= 'foxtrot foxtrot juliet lima';
$x .= 'alpha hotel india juliet juliet golf hotel india lima juliet beta';
$x .= 'kilo delta hotel kilo foxtrot india echo golf india echo alpha';
$x .= 'echo gamma golf foxtrot beta juliet golf alpha kilo beta';
$x .= 'juliet hotel india delta golf foxtrot beta india juliet echo';
$x .= 'delta beta kilo hotel juliet delta kilo beta alpha foxtrot';
echo strlen($x);
