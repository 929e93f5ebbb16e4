<?php
$x = 'golf india beta juliet hotel echo beta gamma beta';
$x .= 'golf beta golf delta kilo echo';
$x .= 'lima hotel beta echo echo kilo lima';
$x .= 'foxtrot kilo foxtrot india foxtrot india golf';
$x .= 'lima hotel india alpha india lima kilo echo hotel alpha beta gamma';
$x .= 'juliet foxtrot hotel india lima kilo foxtrot juliet golf delta lima';
$x .= 'india lima juliet beta foxtrot';
$x .= 'hotel gamma hotel echo kilo echo';
$x .= 'beta hotel echo beta echo kilo echo';
$x .= 'hotel golf alpha india echo beta lima delta lima alpha';
$x .= 'alpha juliet alpha kilo juliet echo juliet juliet kilo';
$x .= 'alpha lima hotel alpha';
$x .= 'beta golf lima gamma foxtrot india alpha lima juliet echo lima';
$x .= 'gamma gamma india';
$x .= 'hotel foxtrot beta kilo juliet alpha juliet foxtrot delta delta hotel';
$x .= 'kilo alpha kilo delta delta kilo foxtrot beta golf hotel delta';
$x .= 'kilo golf beta gamma echo beta hotel';
echo strlen($x);
