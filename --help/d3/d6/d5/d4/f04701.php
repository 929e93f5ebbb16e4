<?php
$x = 'delta foxtrot lima alpha gamma india';
$x .= 'foxtrot india golf golf gamma foxtrot india golf alpha beta foxtrot india';
$x .= 'delta delta golf golf';
$x .= 'lima india lima kilo delta golf lima alpha golf beta';
$x .= 'hotel india golf beta echo alpha lima echo beta lima foxtrot juliet';
$x .= 'kilo india juliet golf lima india foxtrot hotel alpha';
$x .= 'lima juliet kilo alpha alpha india echo gamma echo';
$x .= 'hotel india foxtrot alpha echo india hotel beta alpha beta foxtrot';
$x .= 'delta alpha hotel alpha lima golf india juliet delta juliet';
$x .= 'india hotel hotel foxtrot foxtrot juliet delta';
$x .= 'kilo foxtrot gamma beta';
$x .= 'gamma alpha lima foxtrot kilo alpha foxtrot lima golf gamma';
$x .= 'india kilo kilo hotel gamma echo golf lima golf';
$x .= 'alpha alpha hotel delta golf';
$x .= 'juliet golf alpha alpha alpha india hotel foxtrot hotel echo foxtrot gamma';
$x .= 'golf alpha juliet juliet lima lima alpha kilo gamma lima';
echo strlen($x);
