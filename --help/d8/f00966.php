<?php
$x = 'kilo delta alpha hotel india gamma alpha delta juliet';
$x .= 'delta kilo hotel';
$x .= 'foxtrot beta lima juliet beta gamma hotel echo india india echo';
$x .= 'gamma lima hotel juliet gamma delta beta';
$x .= 'india golf gamma hotel';
$x .= 'lima alpha lima juliet lima kilo gamma';
$x .= 'foxtrot kilo hotel delta delta india lima golf lima';
$x .= 'lima lima hotel beta hotel india';
$x .= 'golf lima beta echo golf echo golf hotel juliet';
$x .= 'foxtrot alpha juliet juliet delta';
$x .= 'foxtrot juliet india echo golf juliet beta echo alpha';
$x .= 'hotel beta foxtrot india golf echo kilo echo delta kilo echo';
$x .= 'delta lima foxtrot hotel hotel gamma juliet delta beta';
$x .= 'foxtrot india gamma alpha delta alpha india';
$x .= 'hotel delta golf alpha foxtrot kilo echo echo lima juliet';
$x .= 'india kilo echo gamma';
echo strlen($x);
