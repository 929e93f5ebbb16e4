<?php
$x = 'alpha juliet juliet india india golf beta echo beta alpha alpha';
$x .= 'echo delta kilo echo echo';
$x .= 'alpha delta juliet hotel hotel';
$x .= 'lima hotel lima lima beta delta golf';
$x .= 'hotel gamma india hotel golf alpha hotel hotel lima golf lima';
$x .= 'gamma beta india lima delta';
$x .= 'hotel india golf kilo echo foxtrot gamma';
$x .= 'golf lima delta lima gamma beta gamma echo india delta gamma';
$x .= 'echo echo echo alpha';
$x .= 'juliet lima golf hotel golf juliet foxtrot hotel golf';
$x .= 'alpha delta foxtrot golf';
$x .= 'gamma lima delta beta kilo lima';
$x .= 'delta gamma delta foxtrot juliet golf hotel';
$x .= 'lima hotel alpha lima delta india';
$x .= 'hotel delta hotel hotel hotel';
$x .= 'lima beta hotel beta golf lima hotel delta golf';
echo strlen($x);
