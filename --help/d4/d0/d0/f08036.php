<?php
$x = 'echo gamma delta juliet';
$x .= 'beta gamma juliet golf india';
$x .= 'hotel alpha delta juliet alpha beta foxtrot gamma kilo';
$x .= 'hotel alpha gamma juliet';
$x .= 'gamma foxtrot hotel';
$x .= 'alpha juliet alpha beta golf gamma foxtrot echo juliet';
$x .= 'lima delta juliet delta';
$x .= 'beta echo alpha beta lima juliet kilo lima gamma hotel kilo golf';
$x .= 'foxtrot juliet echo beta delta kilo alpha beta';
$x .= 'alpha india juliet kilo golf';
$x .= 'juliet foxtrot juliet juliet';
$x .= 'kilo alpha beta beta golf hotel gamma hotel golf echo delta echo';
$x .= 'beta lima lima alpha lima india golf kilo alpha foxtrot';
$x .= 'golf golf kilo foxtrot alpha foxtrot lima golf juliet beta golf';
$x .= 'hotel delta delta alpha echo juliet';
echo strlen($x);
