<?php
$x = 'lima delta beta india gamma';
$x .= 'hotel juliet lima hotel';
$x .= 'beta juliet gamma foxtrot juliet alpha india juliet hotel lima';
$x .= 'foxtrot lima alpha golf alpha echo echo india lima gamma golf beta';
$x .= 'foxtrot golf kilo';
$x .= 'beta juliet foxtrot';
$x .= 'india juliet lima kilo beta kilo echo lima delta juliet';
$x .= 'india hotel kilo hotel india kilo juliet beta delta echo beta';
$x .= 'foxtrot hotel beta delta juliet foxtrot golf lima juliet hotel';
$x .= 'alpha gamma kilo hotel kilo lima gamma kilo juliet foxtrot alpha';
$x .= 'india kilo golf juliet lima lima delta echo gamma';
$x .= 'juliet hotel alpha golf india india';
$x .= 'hotel delta lima echo foxtrot alpha india beta';
$x .= 'juliet kilo delta';
$x .= 'delta alpha foxtrot alpha golf delta juliet alpha india india hotel echo';
$x .= 'kilo alpha hotel lima alpha golf foxtrot';
$x .= 'lima lima hotel foxtrot delta';
echo strlen($x);
