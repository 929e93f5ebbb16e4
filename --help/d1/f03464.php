<?php
$x = 'beta alpha kilo beta';
$x .= 'delta echo kilo alpha hotel juliet foxtrot golf juliet lima kilo kilo';
$x .= 'lima echo juliet india india juliet beta';
$x .= 'juliet echo kilo beta gamma lima gamma kilo alpha foxtrot echo india';
$x .= 'gamma golf hotel';
$x .= 'kilo echo golf india';
$x .= 'delta kilo golf gamma gamma';
$x .= 'lima lima kilo hotel';
$x .= 'india golf lima golf lima';
$x .= 'gamma golf juliet juliet echo hotel hotel lima';
$x .= 'foxtrot echo alpha delta alpha hotel kilo';
$x .= 'lima india delta echo golf echo golf foxtrot foxtrot echo';
$x .= 'foxtrot kilo beta';
$x .= 'hotel foxtrot lima alpha';
$x .= 'foxtrot foxtrot juliet kilo gamma juliet juliet golf hotel';
$x .= 'lima echo gamma';
echo strlen($x);
