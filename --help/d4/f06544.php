<?php
$x = 'hotel juliet gamma echo beta golf gamma echo kilo';
$x .= 'juliet delta gamma alpha kilo foxtrot gamma gamma';
$x .= 'golf gamma golf golf alpha kilo beta lima golf beta';
$x .= 'gamma hotel beta';
$x .= 'kilo kilo delta india';
$x .= 'juliet delta juliet gamma hotel lima alpha golf golf juliet alpha';
$x .= 'foxtrot juliet delta juliet echo kilo india alpha golf echo';
$x .= 'gamma hotel golf hotel hotel delta gamma hotel kilo kilo delta';
$x .= 'kilo delta alpha golf india delta foxtrot';
$x .= 'kilo india beta lima alpha delta';
$x .= 'india lima echo beta kilo foxtrot alpha';
$x .= 'gamma juliet juliet lima';
$x .= 'hotel india delta beta golf kilo';
$x .= 'echo delta lima delta gamma lima foxtrot';
$x .= 'gamma lima kilo echo beta beta beta juliet kilo alpha alpha';
echo strlen($x);
