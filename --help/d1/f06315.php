<?php
$x = 'india alpha hotel gamma kilo golf foxtrot india';
$x .= 'delta gamma delta india foxtrot india juliet india lima golf';
$x .= 'juliet juliet lima india alpha hotel gamma delta';
$x .= 'juliet alpha beta golf alpha gamma india gamma echo india beta golf';
$x .= 'kilo kilo delta foxtrot lima beta lima';
$x .= 'kilo india alpha echo juliet alpha gamma beta juliet golf beta';
$x .= 'beta golf india beta beta foxtrot india gamma gamma';
$x .= 'india india foxtrot golf echo kilo';
$x .= 'echo beta alpha juliet india echo lima gamma echo foxtrot delta golf';
echo strlen($x);
