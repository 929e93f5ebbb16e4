<?php
$x = 'kilo delta beta foxtrot hotel india juliet foxtrot delta';
$x .= 'foxtrot golf alpha india alpha delta beta';
$x .= 'gamma lima india golf beta golf';
$x .= 'echo hotel alpha hotel beta delta golf lima echo foxtrot';
$x .= 'india gamma delta lima delta golf gamma india beta juliet';
$x .= 'india delta kilo hotel golf foxtrot echo';
$x .= 'golf hotel foxtrot hotel alpha';
echo strlen($x);
