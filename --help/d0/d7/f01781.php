<?php
$x = 'golf lima beta gamma alpha juliet alpha india gamma';
$x .= 'lima alpha gamma golf delta golf echo kilo delta';
$x .= 'foxtrot kilo hotel golf beta alpha echo gamma lima foxtrot echo beta';
$x .= 'hotel lima lima juliet india echo golf golf juliet';
$x .= 'golf india hotel golf gamma india foxtrot delta hotel juliet delta';
$x .= 'echo india delta india delta alpha delta';
$x .= 'beta juliet golf golf foxtrot india india';
$x .= 'lima juliet kilo golf echo';
$x .= 'golf delta echo hotel';
$x .= 'india hotel beta gamma gamma alpha gamma';
$x .= 'beta india hotel';
$x .= 'juliet india hotel delta alpha hotel';
$x .= 'india kilo beta india';
$x .= 'lima hotel kilo india beta hotel india alpha lima golf lima foxtrot';
$x .= 'golf beta juliet gamma delta delta hotel delta alpha kilo';
echo strlen($x);
