<?php
$x = 'beta lima delta hotel india india delta juliet';
$x .= 'juliet lima echo beta echo';
$x .= 'juliet beta alpha juliet alpha';
$x .= 'lima alpha juliet golf india';
$x .= 'beta delta golf echo lima beta india';
$x .= 'juliet gamma juliet echo alpha india lima echo echo beta';
$x .= 'beta hotel hotel';
$x .= 'alpha hotel delta hotel hotel';
$x .= 'delta hotel india delta juliet delta kilo';
$x .= 'beta golf foxtrot golf echo foxtrot juliet';
$x .= 'foxtrot alpha gamma';
$x .= 'hotel foxtrot lima echo hotel gamma hotel india gamma kilo';
$x .= 'beta golf lima alpha delta';
echo strlen($x);
