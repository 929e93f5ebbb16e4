<?php
$x = 'juliet hotel echo juliet alpha alpha delta lima golf golf india golf';
$x .= 'gamma india lima golf gamma alpha gamma juliet echo beta lima india';
$x .= 'foxtrot hotel golf';
$x .= 'alpha juliet alpha beta hotel hotel kilo foxtrot lima alpha hotel alpha';
$x .= 'alpha kilo delta alpha alpha juliet lima';
$x .= 'kilo lima gamma alpha alpha delta india foxtrot';
$x .= 'golf india hotel beta echo hotel alpha alpha hotel hotel foxtrot';
$x .= 'delta beta kilo';
$x .= 'gamma gamma juliet lima delta echo juliet gamma hotel beta hotel beta';
$x .= 'hotel beta alpha gamma juliet';
$x .= 'echo beta gamma foxtrot hotel';
$x .= 'alpha foxtrot alpha lima echo gamma echo delta echo';
$x .= 'delta india delta beta foxtrot echo gamma';
$x .= 'kilo gamma india foxtrot juliet alpha golf gamma golf delta';
$x .= 'delta echo foxtrot alpha hotel';
$x .= 'beta lima beta juliet kilo juliet hotel echo';
echo strlen($x);
