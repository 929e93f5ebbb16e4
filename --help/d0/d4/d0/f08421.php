<?php
$x = 'kilo foxtrot gamma gamma';
$x .= 'golf gamma foxtrot kilo gamma kilo gamma juliet';
$x .= 'juliet golf beta gamma foxtrot gamma hotel alpha echo lima';
$x .= 'hotel kilo golf golf india kilo';
$x .= 'foxtrot alpha beta alpha juliet echo lima gamma hotel kilo juliet juliet';
$x .= 'lima echo alpha kilo golf';
$x .= 'foxtrot golf delta india gamma echo juliet echo hotel gamma echo hotel';
$x .= 'juliet golf gamma golf india delta kilo golf foxtrot kilo';
$x .= 'juliet echo lima';
$x .= 'golf hotel alpha hotel delta echo juliet foxtrot lima delta';
$x .= 'kilo lima golf juliet lima lima india delta juliet';
$x .= 'gamma kilo golf echo beta lima delta foxtrot';
$x .= 'golf alpha hotel beta beta';
$x .= 'alpha lima alpha lima india hotel india juliet echo echo';
$x .= 'gamma gamma lima foxtrot foxtrot foxtrot kilo lima india india beta';
echo strlen($x);
