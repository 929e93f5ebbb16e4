<?php
$x = 'hotel golf golf';
$x .= 'lima lima hotel';
$x .= 'gamma delta lima gamma gamma hotel lima kilo';
$x .= 'delta delta juliet gamma india juliet india beta';
$x .= 'beta delta alpha beta india kilo lima golf kilo';
$x .= 'delta lima kilo gamma';
$x .= 'juliet juliet beta beta';
$x .= 'delta india delta kilo alpha gamma beta hotel';
$x .= 'lima india hotel alpha kilo foxtrot';
$x .= 'golf beta delta';
$x .= 'echo delta beta echo lima kilo alpha golf gamma beta delta';
$x .= 'echo golf delta kilo golf lima india';
$x .= 'delta beta golf foxtrot hotel echo gamma gamma golf beta alpha';
$x .= 'india foxtrot hotel golf';
$x .= 'golf kilo juliet india alpha kilo';
$x .= 'beta alpha gamma india delta gamma hotel kilo hotel';
$x .= 'delta india hotel juliet alpha';
echo strlen($x);
