<?php
$x = 'gamma india echo juliet gamma';
$x .= 'kilo lima juliet alpha india echo hotel';
$x .= 'india lima echo delta kilo kilo beta golf gamma delta alpha';
$x .= 'kilo foxtrot echo foxtrot gamma beta';
$x .= 'alpha lima delta alpha';
$x .= 'echo beta beta gamma beta hotel india alpha india echo';
$x .= 'lima gamma lima gamma delta golf golf beta golf';
$x .= 'beta lima india echo india';
$x .= 'hotel beta alpha lima juliet';
$x .= 'lima golf golf golf';
$x .= 'kilo delta echo juliet kilo juliet juliet lima delta beta';
$x .= 'echo gamma beta hotel alpha foxtrot golf hotel';
$x .= 'gamma lima lima delta hotel india beta india gamma';
$x .= 'echo kilo juliet juliet alpha hotel';
$x .= 'golf beta lima delta echo hotel alpha kilo delta';
$x .= 'echo golf juliet india kilo lima gamma delta india';
$x .= 'beta gamma foxtrot india golf lima lima delta';
echo strlen($x);
