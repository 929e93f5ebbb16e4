<?php
$x = 'alpha beta gamma juliet beta golf beta lima hotel echo juliet';
$x .= 'alpha hotel echo golf delta golf lima gamma hotel echo';
$x .= 'golf beta hotel';
$x .= 'foxtrot echo lima alpha kilo';
$x .= 'hotel gamma gamma';
$x .= 'juliet alpha kilo golf lima';
$x .= 'gamma beta hotel golf golf juliet lima echo gamma';
$x .= 'golf hotel delta delta beta gamma delta delta alpha golf hotel alpha';
$x .= 'beta juliet golf gamma hotel juliet';
$x .= 'juliet juliet delta foxtrot hotel delta kilo kilo india india lima';
$x .= 'lima beta juliet delta india kilo india echo golf hotel';
$x .= 'echo india golf gamma alpha india';
$x .= 'india hotel delta foxtrot echo delta india gamma lima foxtrot echo';
echo strlen($x);
