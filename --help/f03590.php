<?php
$x = 'alpha golf juliet lima hotel beta juliet india kilo kilo';
$x .= 'delta alpha juliet foxtrot hotel delta';
$x .= 'india delta echo alpha';
$x .= 'echo hotel india lima lima juliet juliet echo beta hotel';
$x .= 'hotel delta alpha juliet foxtrot india';
$x .= 'foxtrot gamma foxtrot golf kilo alpha foxtrot juliet';
$x .= 'kilo alpha kilo kilo';
$x .= 'lima alpha india india lima juliet gamma lima echo echo gamma kilo';
echo strlen($x);
