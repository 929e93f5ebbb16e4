<?php
$x = 'foxtrot india hotel juliet alpha';
$x .= 'hotel gamma golf lima kilo foxtrot hotel';
$x .= 'echo gamma india kilo foxtrot alpha echo delta foxtrot hotel juliet india';
$x .= 'juliet delta juliet juliet lima juliet foxtrot alpha gamma india foxtrot';
$x .= 'hotel echo golf foxtrot echo golf foxtrot gamma alpha lima gamma kilo';
$x .= 'kilo beta kilo gamma gamma delta foxtrot lima';
$x .= 'gamma kilo echo gamma gamma juliet gamma lima delta golf lima';
$x .= 'beta kilo echo';
$x .= 'gamma golf kilo delta';
$x .= 'gamma golf alpha';
$x .= 'beta hotel india lima golf lima';
echo strlen($x);
