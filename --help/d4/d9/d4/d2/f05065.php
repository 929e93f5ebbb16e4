<?php
$x = 'alpha alpha foxtrot juliet golf alpha delta alpha golf juliet foxtrot';
$x .= 'gamma hotel beta golf echo';
$x .= 'foxtrot echo echo foxtrot';
$x .= 'foxtrot golf kilo lima alpha';
$x .= 'gamma india kilo delta alpha';
$x .= 'juliet gamma gamma golf alpha';
$x .= 'delta echo lima foxtrot delta foxtrot foxtrot gamma echo delta beta kilo';
$x .= 'alpha beta gamma india beta lima golf';
$x .= 'india hotel echo hotel beta kilo alpha';
$x .= 'india hotel foxtrot foxtrot foxtrot juliet lima alpha';
$x .= 'echo lima echo foxtrot foxtrot delta gamma';
$x .= 'beta golf kilo kilo golf delta gamma hotel kilo echo echo';
$x .= 'hotel juliet golf juliet gamma gamma kilo india lima golf hotel';
echo strlen($x);
