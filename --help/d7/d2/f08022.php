<?php
$x = 'foxtrot juliet delta kilo';
$x .= 'beta golf juliet foxtrot juliet beta lima echo juliet lima india india';
$x .= 'beta golf foxtrot golf alpha delta echo foxtrot';
$x .= 'delta lima foxtrot delta india golf juliet alpha india echo';
$x .= 'hotel foxtrot golf foxtrot delta kilo lima beta lima hotel';
$x .= 'echo delta kilo hotel beta alpha';
$x .= 'kilo juliet kilo kilo gamma india kilo alpha';
$x .= 'golf alpha echo delta alpha golf golf golf';
$x .= 'lima juliet gamma golf alpha golf';
$x .= 'juliet india india india beta juliet juliet beta alpha gamma';
$x .= 'beta alpha hotel alpha gamma juliet';
$x .= 'hotel hotel alpha alpha juliet foxtrot lima gamma';
$x .= 'echo foxtrot delta india';
$x .= 'kilo india gamma alpha golf foxtrot gamma';
$x .= 'alpha gamma juliet foxtrot';
$x .= 'delta lima lima hotel alpha hotel india golf gamma foxtrot';
$x .= 'hotel golf juliet echo beta beta echo';
echo strlen($x);
