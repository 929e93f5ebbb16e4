<?php
$x = 'gamma delta india foxtrot delta gamma echo alpha beta delta golf';
$x .= 'hotel echo golf alpha';
$x .= 'hotel golf delta golf';
$x .= 'hotel juliet lima echo lima hotel';
$x .= 'juliet gamma delta juliet hotel';
$x .= 'lima foxtrot echo juliet kilo lima lima lima echo gamma golf';
$x .= 'beta foxtrot alpha alpha india golf hotel delta india gamma lima';
$x .= 'golf beta alpha beta delta juliet';
$x .= 'hotel alpha gamma gamma alpha';
$x .= 'echo foxtrot golf';
$x .= 'india lima delta kilo delta kilo echo alpha india';
$x .= 'juliet foxtrot echo delta delta beta golf lima india beta echo';
$x .= 'delta hotel alpha beta';
$x .= 'foxtrot juliet gamma golf gamma juliet delta delta golf hotel delta';
$x .= 'lima golf foxtrot golf lima juliet beta alpha foxtrot echo golf';
echo strlen($x);
