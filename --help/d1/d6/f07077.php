<?php
$x = 'delta echo golf';
$x .= 'kilo gamma beta kilo gamma echo';
$x .= 'echo lima kilo golf gamma gamma india echo alpha gamma kilo';
$x .= 'golf hotel hotel beta';
$x .= 'india hotel foxtrot foxtrot alpha beta foxtrot juliet india alpha golf';
$x .= 'delta juliet juliet alpha echo gamma';
$x .= 'juliet india kilo delta alpha';
$x .= 'delta foxtrot lima foxtrot';
$x .= 'beta lima india';
$x .= 'alpha india juliet india';
$x .= 'lima alpha india india juliet';
$x .= 'lima echo golf juliet lima';
$x .= 'alpha delta delta beta';
$x .= 'lima foxtrot hotel alpha juliet foxtrot lima gamma';
$x .= 'echo alpha juliet gamma beta';
echo strlen($x);
