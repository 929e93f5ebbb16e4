<?php
$x = 'hotel golf alpha foxtrot foxtrot beta india kilo alpha foxtrot';
$x .= 'hotel hotel india hotel india gamma gamma alpha kilo';
$x .= 'golf lima echo juliet hotel india juliet gamma juliet gamma echo';
$x .= 'gamma beta echo beta beta juliet echo delta alpha juliet kilo delta';
$x .= 'delta golf beta';
$x .= 'india kilo foxtrot golf foxtrot';
$x .= 'hotel beta alpha';
$x .= 'juliet gamma foxtrot india juliet alpha foxtrot india';
$x .= 'lima juliet beta alpha';
$x .= 'golf golf lima gamma gamma alpha delta juliet foxtrot alpha foxtrot';
$x .= 'golf india hotel india kilo alpha';
$x .= 'india beta golf hotel echo gamma gamma foxtrot';
$x .= 'echo kilo echo delta gamma beta';
$x .= 'foxtrot gamma foxtrot hotel kilo delta kilo kilo lima';
$x .= 'kilo india hotel kilo gamma foxtrot juliet hotel foxtrot golf alpha';
echo strlen($x);
