<?php
$x = 'beta foxtrot echo foxtrot hotel beta juliet hotel india kilo';
$x .= 'echo hotel beta foxtrot delta india gamma';
$x .= 'echo beta foxtrot alpha';
$x .= 'kilo kilo kilo lima';
$x .= 'gamma alpha hotel foxtrot juliet delta lima';
$x .= 'echo juliet echo lima golf kilo hotel golf echo echo foxtrot';
$x .= 'lima juliet beta foxtrot delta lima delta beta gamma india';
$x .= 'beta beta hotel alpha juliet alpha hotel juliet beta hotel lima golf';
$x .= 'echo delta delta golf hotel kilo';
$x .= 'kilo foxtrot gamma golf gamma juliet';
$x .= 'juliet gamma kilo gamma golf lima echo';
$x .= 'gamma gamma golf juliet juliet delta india hotel golf india';
$x .= 'gamma kilo golf lima kilo beta gamma foxtrot';
$x .= 'beta gamma juliet beta alpha delta';
$x .= 'foxtrot foxtrot lima gamma foxtrot foxtrot gamma echo beta gamma golf india';
$x .= 'alpha india juliet foxtrot delta hotel golf echo foxtrot alpha gamma beta';
$x .= 'alpha delta kilo gamma gamma';
echo strlen($x);
