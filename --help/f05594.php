<?php
$x = 'golf gamma delta delta golf india alpha kilo hotel delta beta india';
$x .= 'gamma kilo kilo golf beta gamma beta';
$x .= 'gamma kilo india delta';
$x .= 'gamma alpha lima hotel kilo hotel';
$x .= 'beta juliet kilo golf';
$x .= 'lima india golf foxtrot beta gamma alpha';
$x .= 'india lima gamma golf kilo';
$x .= 'foxtrot lima golf golf india hotel foxtrot';
$x .= 'golf juliet golf kilo beta echo lima alpha delta echo';
$x .= 'gamma alpha golf gamma delta beta foxtrot juliet echo india hotel';
$x .= 'foxtrot india hotel';
$x .= 'lima alpha kilo lima golf alpha';
$x .= 'foxtrot beta india alpha';
$x .= 'hotel lima alpha india hotel kilo';
echo strlen($x);
