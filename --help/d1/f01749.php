<?php
$x = 'golf juliet echo gamma alpha foxtrot golf foxtrot alpha';
$x .= 'gamma echo golf kilo foxtrot kilo';
$x .= 'gamma juliet juliet kilo kilo echo golf kilo';
$x .= 'lima india lima beta juliet';
$x .= 'echo beta beta golf delta beta juliet gamma foxtrot alpha hotel juliet';
$x .= 'golf foxtrot lima';
$x .= 'india juliet kilo lima delta gamma';
$x .= 'alpha juliet india gamma lima india juliet beta delta india gamma alpha';
$x .= 'lima golf alpha beta lima alpha beta';
$x .= 'juliet golf juliet golf golf kilo foxtrot golf kilo';
$x .= 'gamma kilo foxtrot gamma beta alpha juliet';
$x .= 'lima golf echo hotel gamma delta juliet lima delta';
$x .= 'india foxtrot india foxtrot kilo delta gamma';
$x .= 'beta echo hotel delta alpha gamma beta alpha juliet gamma';
$x .= 'golf kilo hotel juliet gamma beta gamma gamma delta india';
$x .= 'juliet foxtrot juliet foxtrot india lima india';
$x .= 'india foxtrot hotel golf alpha gamma lima alpha india';
echo strlen($x);
