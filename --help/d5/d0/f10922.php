<?php
$x = 'delta foxtrot india juliet hotel';
$x .= 'golf gamma echo hotel beta alpha lima hotel golf golf';
$x .= 'kilo gamma echo lima foxtrot india beta lima foxtrot india juliet foxtrot';
$x .= 'alpha beta gamma alpha echo india gamma kilo kilo gamma';
$x .= 'juliet lima echo foxtrot india beta gamma hotel juliet juliet';
$x .= 'lima lima beta foxtrot india alpha india hotel';
$x .= 'kilo kilo delta delta foxtrot lima lima golf india lima india juliet';
$x .= 'beta lima juliet india lima alpha lima';
$x .= 'lima kilo delta india lima beta';
$x .= 'hotel alpha delta golf lima lima hotel';
$x .= 'lima juliet lima echo echo golf kilo kilo beta';
$x .= 'lima echo echo beta foxtrot golf gamma lima delta alpha gamma foxtrot';
$x .= 'india beta foxtrot echo alpha delta india';
$x .= 'juliet gamma juliet juliet foxtrot juliet juliet lima';
echo strlen($x);
