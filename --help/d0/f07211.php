<?php
$x = 'gamma alpha echo echo foxtrot golf foxtrot lima';
$x .= 'lima golf india gamma gamma beta delta';
$x .= 'golf golf hotel lima lima foxtrot';
$x .= 'gamma kilo juliet kilo';
$x .= 'delta alpha delta kilo alpha delta';
$x .= 'foxtrot hotel lima lima alpha foxtrot gamma';
$x .= 'kilo juliet beta';
$x .= 'hotel alpha beta hotel echo india hotel alpha hotel echo juliet';
$x .= 'golf beta gamma echo lima india lima alpha kilo gamma';
$x .= 'lima india beta';
$x .= 'gamma golf lima';
$x .= 'foxtrot lima foxtrot alpha delta lima alpha lima lima beta';
$x .= 'gamma kilo juliet alpha';
$x .= 'delta echo echo hotel juliet kilo alpha foxtrot hotel golf';
$x .= 'lima beta golf alpha hotel delta hotel foxtrot alpha golf echo';
$x .= 'beta golf golf';
$x .= 'foxtrot gamma lima echo beta kilo delta foxtrot lima';
echo strlen($x);
