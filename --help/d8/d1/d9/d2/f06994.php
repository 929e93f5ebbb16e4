<?php
$x = 'echo foxtrot hotel juliet echo lima alpha foxtrot kilo india';
$x .= 'india beta lima india gamma';
$x .= 'hotel alpha foxtrot';
$x .= 'golf kilo beta kilo lima beta foxtrot hotel delta kilo india hotel';
$x .= 'juliet hotel india india beta';
$x .= 'kilo beta alpha kilo echo echo';
$x .= 'golf beta gamma lima lima';
$x .= 'echo gamma echo gamma alpha';
$x .= 'golf gamma lima india echo echo';
$x .= 'kilo india hotel';
$x .= 'alpha juliet juliet echo';
$x .= 'hotel beta juliet india hotel hotel';
$x .= 'kilo hotel delta';
$x .= 'gamma beta juliet juliet juliet';
$x .= 'kilo golf hotel golf juliet beta golf delta delta delta juliet';
$x .= 'india beta hotel alpha lima gamma kilo hotel kilo hotel';
echo strlen($x);
