<?php
$x = 'kilo hotel kilo lima alpha golf gamma beta';
$x .= 'alpha echo lima gamma echo india kilo juliet golf gamma';
$x .= 'gamma lima alpha echo juliet lima golf alpha delta echo';
$x .= 'india juliet india hotel india';
$x .= 'kilo delta india india';
$x .= 'india alpha kilo echo india beta juliet juliet india golf';
$x .= 'alpha lima kilo juliet';
$x .= 'foxtrot golf juliet gamma delta';
$x .= 'beta juliet india india india foxtrot juliet delta lima';
$x .= 'delta echo alpha juliet india';
$x .= 'lima golf india';
$x .= 'india golf gamma juliet kilo juliet lima';
$x .= 'india foxtrot kilo foxtrot lima kilo delta';
$x .= 'delta india kilo gamma beta foxtrot india beta lima';
echo strlen($x);
