<?php
$x = 'delta echo gamma kilo echo foxtrot hotel beta gamma foxtrot';
$x .= 'beta beta lima hotel juliet echo juliet kilo gamma alpha';
$x .= 'lima hotel india lima delta';
$x .= 'kilo gamma india kilo beta';
$x .= 'alpha foxtrot gamma gamma';
$x .= 'india lima gamma kilo delta delta delta juliet echo';
$x .= 'golf foxtrot delta gamma alpha gamma alpha alpha echo';
$x .= 'gamma foxtrot india kilo alpha delta kilo';
$x .= 'india juliet echo';
$x .= 'foxtrot juliet beta alpha juliet hotel';
$x .= 'beta echo beta juliet juliet gamma juliet alpha gamma golf juliet kilo';
$x .= 'india lima golf echo echo foxtrot beta';
$x .= 'golf lima lima delta echo alpha lima hotel delta golf hotel kilo';
echo strlen($x);
