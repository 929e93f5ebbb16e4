<?php
$x = 'india juliet golf india lima juliet india golf';
$x .= 'golf kilo alpha echo gamma juliet echo juliet golf alpha kilo juliet';
$x .= 'alpha hotel delta';
$x .= 'india echo foxtrot foxtrot juliet delta lima alpha delta alpha echo gamma';
$x .= 'beta juliet lima delta echo golf beta';
$x .= 'alpha kilo hotel hotel lima alpha india hotel kilo kilo alpha';
$x .= 'hotel delta hotel beta foxtrot';
$x .= 'hotel golf juliet juliet hotel';
echo strlen($x);
