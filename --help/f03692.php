<?php
$x = 'foxtrot alpha beta gamma';
$x .= 'kilo kilo beta alpha alpha';
$x .= 'gamma gamma lima golf foxtrot delta';
$x .= 'hotel juliet delta hotel hotel lima lima';
$x .= 'beta gamma golf beta delta alpha kilo lima hotel alpha gamma';
$x .= 'delta golf lima gamma gamma echo juliet golf india';
$x .= 'hotel foxtrot delta foxtrot echo kilo lima beta';
$x .= 'juliet foxtrot delta hotel hotel india gamma';
$x .= 'gamma hotel kilo beta';
$x .= 'gamma juliet foxtrot kilo kilo beta delta hotel delta delta';
$x .= 'lima hotel alpha delta hotel hotel kilo foxtrot echo kilo echo';
$x .= 'gamma delta golf';
$x .= 'beta kilo hotel india india lima gamma';
$x .= 'india juliet gamma';
$x .= 'kilo lima beta alpha beta';
echo strlen($x);
