<?php
$x = 'alpha juliet foxtrot echo gamma india';
$x .= 'foxtrot kilo gamma juliet beta foxtrot echo kilo gamma';
$x .= 'lima kilo india';
$x .= 'kilo gamma golf echo golf juliet juliet kilo gamma alpha';
$x .= 'foxtrot delta echo kilo delta kilo hotel';
$x .= 'gamma lima india hotel hotel juliet beta gamma';
$x .= 'hotel lima lima kilo kilo echo hotel gamma india echo delta';
$x .= 'kilo beta india lima kilo hotel';
$x .= 'delta hotel kilo juliet delta echo lima hotel delta kilo delta kilo';
$x .= 'alpha lima golf echo golf juliet hotel delta lima';
$x .= 'foxtrot kilo alpha delta';
$x .= 'hotel golf foxtrot';
$x .= 'delta lima juliet hotel alpha juliet golf hotel';
$x .= 'lima delta lima';
$x .= 'beta beta golf gamma delta india foxtrot gamma echo';
$x .= 'kilo delta echo delta kilo beta juliet echo';
echo strlen($x);
