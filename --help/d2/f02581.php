<?php
$x = 'golf golf kilo alpha';
$x .= 'kilo delta alpha juliet lima';
$x .= 'alpha juliet india kilo echo beta foxtrot gamma gamma echo juliet beta';
$x .= 'gamma lima echo';
$x .= 'juliet beta india gamma';
$x .= 'beta lima foxtrot gamma foxtrot gamma delta';
$x .= 'beta gamma juliet echo echo echo';
$x .= 'hotel echo juliet india delta';
$x .= 'juliet beta kilo foxtrot echo golf foxtrot alpha delta india';
$x .= 'alpha delta lima delta alpha beta kilo beta';
$x .= 'india delta juliet india kilo gamma hotel alpha lima hotel gamma';
$x .= 'golf juliet lima foxtrot juliet alpha lima lima golf alpha lima';
echo strlen($x);
