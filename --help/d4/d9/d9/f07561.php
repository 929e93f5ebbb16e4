<?php
$x = 'delta golf foxtrot alpha alpha';
$x .= 'gamma delta foxtrot kilo india hotel foxtrot echo foxtrot foxtrot beta foxtrot';
$x .= 'lima echo kilo kilo gamma hotel gamma kilo echo';
$x .= 'echo kilo beta foxtrot golf alpha echo delta foxtrot alpha';
$x .= 'golf india lima hotel alpha lima alpha beta echo hotel echo lima';
$x .= 'golf alpha echo lima';
$x .= 'delta echo alpha kilo foxtrot delta echo echo';
$x .= 'hotel gamma hotel delta hotel';
$x .= 'hotel lima echo foxtrot golf kilo';
$x .= 'beta gamma hotel golf delta golf delta gamma';
$x .= 'golf beta beta echo alpha';
$x .= 'gamma foxtrot foxtrot juliet echo foxtrot lima alpha hotel lima';
$x .= 'hotel hotel golf beta beta juliet foxtrot';
$x .= 'alpha hotel juliet foxtrot hotel foxtrot beta gamma lima juliet alpha juliet';
$x .= 'gamma india kilo golf kilo lima kilo';
$x .= 'juliet delta hotel kilo echo foxtrot juliet delta beta';
$x .= 'lima kilo beta';
echo strlen($x);
