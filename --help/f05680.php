<?php
$x = 'alpha india alpha alpha hotel alpha india beta';
$x .= 'gamma beta delta india gamma beta alpha lima echo gamma beta foxtrot';
$x .= 'kilo golf lima kilo india golf gamma hotel juliet lima juliet';
$x .= 'hotel juliet golf alpha juliet foxtrot';
$x .= 'kilo hotel echo india golf';
$x .= 'echo delta alpha alpha beta gamma';
$x .= 'india kilo juliet beta echo';
$x .= 'kilo echo gamma beta hotel';
$x .= 'echo lima golf gamma lima';
$x .= 'lima hotel kilo delta hotel beta india';
$x .= 'india juliet alpha foxtrot alpha beta';
$x .= 'foxtrot india echo hotel foxtrot hotel juliet golf lima golf beta';
$x .= 'echo lima india echo golf foxtrot gamma gamma';
echo strlen($x);
