<?php
$x = 'delta hotel lima delta juliet';
$x .= 'juliet golf hotel foxtrot delta india hotel india gamma';
$x .= 'kilo foxtrot gamma echo lima foxtrot';
$x .= 'hotel kilo india juliet golf kilo beta gamma';
$x .= 'gamma kilo alpha juliet gamma';
$x .= 'delta india gamma echo';
$x .= 'echo delta kilo foxtrot beta lima';
$x .= 'lima kilo hotel delta golf kilo alpha lima india';
$x .= 'golf beta juliet delta';
$x .= 'juliet lima india gamma india kilo juliet juliet juliet gamma alpha';
$x .= 'golf alpha golf delta hotel hotel juliet echo foxtrot india hotel delta';
$x .= 'beta hotel beta golf lima echo';
$x .= 'lima golf beta hotel';
$x .= 'juliet delta golf hotel alpha';
$x .= 'golf golf echo gamma beta beta golf golf beta kilo india juliet';
$x .= 'golf gamma alpha gamma kilo';
echo strlen($x);
