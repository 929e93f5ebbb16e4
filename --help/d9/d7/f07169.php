<?php
$x = 'echo golf foxtrot alpha golf hotel lima beta juliet';
$x .= 'kilo echo hotel beta juliet juliet';
$x .= 'lima hotel delta golf foxtrot gamma gamma';
$x .= 'hotel foxtrot golf foxtrot golf';
$x .= 'india beta foxtrot alpha echo india delta india delta juliet india';
$x .= 'golf india delta lima alpha kilo hotel hotel';
$x .= 'beta juliet golf gamma delta india gamma beta';
$x .= 'hotel hotel juliet foxtrot lima delta';
$x .= 'india beta lima lima golf lima hotel echo kilo juliet';
$x .= 'kilo gamma india gamma kilo gamma lima foxtrot echo';
$x .= 'india lima gamma gamma alpha beta';
$x .= 'golf beta echo beta alpha';
$x .= 'beta india india delta delta juliet india';
$x .= 'juliet echo gamma lima lima kilo beta beta';
echo strlen($x);
