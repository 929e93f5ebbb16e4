<?php
$x = 'foxtrot india golf india gamma juliet golf india';
$x .= 'foxtrot lima delta kilo golf';
$x .= 'beta juliet lima juliet juliet golf india india delta';
$x .= 'gamma echo india';
$x .= 'delta foxtrot echo gamma hotel gamma gamma beta foxtrot gamma echo kilo';
$x .= 'foxtrot delta echo gamma alpha';
$x .= 'juliet hotel lima juliet foxtrot juliet hotel india';
$x .= 'juliet golf lima lima alpha hotel gamma';
$x .= 'hotel delta beta';
$x .= 'golf golf golf delta echo echo hotel india delta golf juliet';
$x .= 'lima foxtrot beta lima hotel india';
$x .= 'lima alpha gamma echo foxtrot gamma beta juliet lima golf';
$x .= 'alpha golf hotel kilo delta golf golf india beta lima';
$x .= 'gamma alpha juliet lima juliet juliet foxtrot gamma';
$x .= 'echo gamma foxtrot lima hotel hotel';
echo strlen($x);
