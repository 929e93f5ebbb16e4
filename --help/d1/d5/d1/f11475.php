<?php
$x = 'beta golf golf juliet lima juliet kilo gamma';
$x .= 'delta kilo lima golf gamma alpha kilo beta echo india lima india';
$x .= 'echo golf kilo delta lima juliet beta hotel lima gamma';
$x .= 'juliet india india foxtrot gamma alpha lima juliet india beta echo';
$x .= 'delta gamma gamma hotel hotel india echo';
$x .= 'delta gamma kilo gamma alpha kilo gamma gamma gamma gamma beta';
$x .= 'gamma lima golf beta alpha india lima india kilo echo';
$x .= 'beta juliet gamma delta delta beta hotel';
echo strlen($x);
