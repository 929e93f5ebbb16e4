<?php
$x = 'echo gamma alpha delta golf hotel delta kilo foxtrot foxtrot kilo foxtrot';
$x .= 'lima juliet gamma golf hotel delta';
$x .= 'foxtrot foxtrot lima juliet';
$x .= 'echo kilo lima delta delta juliet golf beta hotel foxtrot';
$x .= 'gamma gamma hotel lima hotel gamma';
$x .= 'gamma hotel foxtrot beta';
$x .= 'india lima hotel gamma golf delta kilo echo golf hotel';
$x .= 'hotel india lima alpha kilo india beta gamma golf';
$x .= 'golf lima lima hotel hotel beta echo gamma beta foxtrot delta gamma';
$x .= 'alpha echo gamma hotel alpha';
$x .= 'gamma foxtrot golf gamma beta hotel beta golf hotel golf lima golf';
$x .= 'foxtrot gamma kilo kilo gamma kilo';
$x .= 'juliet lima golf india';
$x .= 'kilo gamma juliet hotel kilo foxtrot gamma india echo';
$x .= 'lima juliet alpha juliet india india beta alpha alpha';
$x .= 'delta alpha foxtrot alpha golf golf foxtrot echo lima juliet';
$x .= 'india delta alpha';
echo strlen($x);
