<?php
$x = 'gamma echo india lima foxtrot golf lima kilo lima india lima alpha';
$x .= 'india foxtrot lima delta gamma alpha hotel';
$x .= 'delta gamma delta alpha gamma';
$x .= 'juliet echo kilo beta hotel foxtrot lima hotel juliet';
$x .= 'lima golf india gamma echo';
$x .= 'india delta beta beta lima india';
$x .= 'juliet golf lima kilo delta echo';
$x .= 'india gamma gamma delta';
$x .= 'echo juliet delta gamma hotel echo';
echo strlen($x);
