<?php
$x = 'alpha echo alpha kilo beta hotel hotel hotel echo echo beta foxtrot';
$x .= 'lima echo hotel foxtrot foxtrot kilo beta beta hotel';
$x .= 'delta gamma beta golf delta delta golf beta';
$x .= 'foxtrot juliet golf foxtrot echo gamma';
$x .= 'india beta alpha juliet foxtrot india golf gamma';
$x .= 'beta gamma gamma gamma';
$x .= 'kilo golf lima foxtrot lima';
$x .= 'echo beta juliet golf hotel beta lima golf juliet gamma foxtrot gamma';
echo strlen($x);
