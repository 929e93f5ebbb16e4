<?php
$x = 'delta alpha juliet echo gamma kilo beta';
$x .= 'gamma lima kilo echo kilo india lima delta echo beta juliet';
$x .= 'gamma beta alpha golf kilo delta beta echo gamma';
$x .= 'golf hotel echo echo echo lima foxtrot golf';
$x .= 'lima lima golf alpha golf echo lima alpha foxtrot kilo gamma';
$x .= 'hotel hotel beta juliet kilo hotel hotel hotel india gamma';
$x .= 'golf beta delta hotel juliet hotel beta golf';
$x .= 'delta echo hotel echo';
$x .= 'india delta lima golf alpha kilo india kilo beta lima gamma';
echo strlen($x);
