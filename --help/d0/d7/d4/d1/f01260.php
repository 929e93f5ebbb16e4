<?php
$x = 'kilo gamma golf kilo foxtrot kilo echo delta foxtrot juliet lima';
$x .= 'hotel delta foxtrot juliet golf foxtrot gamma';
$x .= 'kilo beta gamma';
$x .= 'india kilo delta alpha echo lima foxtrot alpha';
$x .= 'echo delta beta gamma lima beta golf delta alpha delta gamma';
$x .= 'lima golf foxtrot foxtrot gamma juliet kilo delta kilo beta kilo';
$x .= 'echo gamma india';
$x .= 'delta golf kilo kilo delta gamma delta foxtrot beta india';
$x .= 'beta gamma foxtrot golf india india foxtrot delta';
$x .= 'gamma alpha india';
$x .= 'alpha beta alpha';
$x .= 'beta lima lima echo echo juliet alpha golf golf golf india golf';
$x .= 'alpha delta beta india';
echo strlen($x);
