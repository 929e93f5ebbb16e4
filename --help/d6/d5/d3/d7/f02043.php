<?php
$x = 'echo echo golf';
$x .= 'lima juliet kilo kilo hotel foxtrot hotel india';
$x .= 'juliet delta golf golf foxtrot';
$x .= 'juliet beta hotel gamma lima delta kilo hotel foxtrot';
$x .= 'foxtrot delta gamma alpha hotel beta delta alpha beta foxtrot lima juliet';
$x .= 'foxtrot gamma beta juliet hotel golf kilo delta juliet hotel golf';
$x .= 'kilo alpha hotel echo';
$x .= 'hotel alpha kilo juliet lima india beta delta beta';
$x .= 'juliet foxtrot india kilo alpha golf delta kilo';
$x .= 'kilo beta gamma india alpha india gamma echo';
$x .= 'juliet juliet beta kilo hotel kilo echo kilo lima golf beta beta';
$x .= 'india kilo juliet india delta juliet foxtrot';
$x .= 'hotel beta hotel echo india kilo foxtrot golf';
$x .= 'hotel lima gamma';
echo strlen($x);
