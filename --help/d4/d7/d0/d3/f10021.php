<?php
$x = 'foxtrot india india hotel hotel india gamma';
$x .= 'hotel delta golf delta echo alpha';
$x .= 'kilo echo echo juliet gamma';
$x .= 'alpha echo lima golf';
$x .= 'hotel juliet hotel beta foxtrot';
$x .= 'gamma golf foxtrot hotel alpha golf hotel india';
$x .= 'juliet hotel echo delta beta gamma lima kilo alpha hotel';
$x .= 'foxtrot delta golf alpha foxtrot beta beta golf beta';
$x .= 'gamma delta india kilo juliet india gamma echo beta beta echo';
$x .= 'kilo beta india lima alpha hotel kilo';
$x .= 'kilo juliet juliet india delta foxtrot kilo';
$x .= 'india juliet kilo golf alpha juliet';
$x .= 'india echo lima kilo golf lima hotel echo delta hotel gamma';
echo strlen($x);
