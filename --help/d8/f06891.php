<?php
$x = 'juliet india hotel india beta lima juliet lima alpha echo kilo lima';
$x .= 'foxtrot foxtrot lima foxtrot india foxtrot';
$x .= 'alpha lima delta beta lima echo india lima beta foxtrot golf';
$x .= 'juliet kilo gamma kilo golf kilo';
$x .= 'gamma alpha alpha lima golf';
$x .= 'juliet kilo kilo delta lima golf juliet';
$x .= 'echo kilo gamma echo lima hotel alpha kilo alpha';
$x .= 'gamma gamma hotel hotel beta delta golf foxtrot alpha delta foxtrot delta';
$x .= 'beta golf beta juliet lima gamma juliet';
$x .= 'golf kilo alpha delta beta';
$x .= 'gamma india foxtrot';
$x .= 'hotel golf echo alpha alpha';
$x .= 'beta lima golf gamma echo hotel golf beta india hotel beta';
$x .= 'juliet beta india foxtrot gamma gamma kilo foxtrot alpha delta india';
$x .= 'juliet foxtrot hotel golf delta lima golf hotel gamma golf india delta';
$x .= 'hotel foxtrot golf';
$x .= 'gamma delta juliet echo';
echo strlen($x);
