<?php
$x = 'gamma golf beta foxtrot alpha hotel';
$x .= 'lima juliet golf echo golf beta juliet hotel';
$x .= 'juliet juliet echo juliet alpha golf juliet foxtrot';
$x .= 'hotel golf kilo hotel foxtrot hotel foxtrot kilo kilo hotel';
$x .= 'delta lima golf beta lima echo delta golf gamma gamma';
$x .= 'alpha beta gamma alpha delta lima lima';
$x .= 'juliet beta hotel gamma beta kilo';
$x .= 'gamma juliet gamma alpha golf golf hotel golf hotel';
$x .= 'echo beta hotel lima juliet beta';
$x .= 'beta echo delta';
$x .= 'beta kilo beta hotel';
echo strlen($x);
