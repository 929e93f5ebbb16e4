<?php
$x = 'india alpha kilo golf gamma lima';
$x .= 'gamma beta alpha hotel golf hotel echo';
$x .= 'juliet lima juliet foxtrot echo';
$x .= 'lima hotel kilo delta juliet foxtrot golf hotel hotel beta';
$x .= 'lima lima gamma';
$x .= 'lima kilo lima echo india kilo';
$x .= 'echo alpha kilo';
$x .= 'india delta golf lima echo juliet echo golf alpha delta lima';
$x .= 'alpha beta beta lima juliet alpha juliet golf golf';
$x .= 'alpha india echo gamma hotel foxtrot';
$x .= 'golf echo alpha echo';
$x .= 'india beta hotel beta foxtrot beta delta golf golf alpha foxtrot juliet';
$x .= 'golf kilo hotel foxtrot kilo foxtrot juliet beta juliet lima echo echo';
$x .= 'alpha india beta golf kilo foxtrot foxtrot gamma gamma golf foxtrot';
echo strlen($x);
