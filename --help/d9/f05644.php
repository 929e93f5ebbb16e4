<?php
$x = 'beta golf india';
$x .= 'golf lima alpha india hotel hotel kilo hotel gamma alpha';
$x .= 'golf hotel foxtrot alpha delta india';
$x .= 'golf echo foxtrot';
$x .= 'juliet juliet alpha';
$x .= 'juliet echo lima juliet hotel gamma india alpha';
$x .= 'kilo lima echo lima juliet alpha beta';
$x .= 'lima india alpha gamma delta foxtrot lima gamma';
$x .= 'gamma alpha echo lima juliet lima kilo beta foxtrot golf juliet';
$x .= 'delta juliet echo hotel golf kilo golf juliet beta';
$x .= 'gamma india juliet echo juliet gamma';
$x .= 'hotel delta hotel delta gamma';
$x .= 'delta juliet gamma juliet hotel juliet';
$x .= 'gamma gamma golf echo lima';
$x .= 'delta lima echo beta juliet golf foxtrot alpha lima india';
echo strlen($x);
