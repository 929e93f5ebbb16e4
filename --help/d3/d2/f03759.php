<?php
$x = 'beta golf foxtrot alpha juliet delta';
$x .= 'hotel gamma kilo golf foxtrot lima hotel';
$x .= 'hotel echo lima foxtrot lima hotel juliet echo echo beta juliet delta';
$x .= 'foxtrot alpha alpha india lima kilo echo hotel alpha';
$x .= 'alpha kilo gamma golf juliet hotel delta foxtrot hotel juliet';
echo strlen($x);
