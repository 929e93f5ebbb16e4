<?php
$x = 'beta beta alpha';
$x .= 'delta foxtrot kilo hotel beta';
$x .= 'foxtrot beta gamma beta kilo echo juliet lima kilo lima hotel juliet';
$x .= 'lima alpha lima delta india golf foxtrot';
$x .= 'echo hotel lima lima delta lima lima alpha';
$x .= 'beta juliet gamma lima';
$x .= 'india kilo golf';
$x .= 'lima echo lima lima hotel alpha golf foxtrot alpha gamma beta foxtrot';
$x .= 'delta alpha juliet delta golf hotel hotel delta beta lima';
$x .= 'india lima beta juliet';
$x .= 'lima beta delta echo golf hotel india golf juliet';
$x .= 'foxtrot beta delta juliet gamma';
$x .= 'hotel echo alpha delta golf alpha alpha beta';
echo strlen($x);
