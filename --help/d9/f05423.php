<?php
$x = 'lima golf foxtrot hotel gamma alpha foxtrot lima';
$x .= 'lima india kilo india kilo echo';
$x .= 'hotel foxtrot alpha hotel foxtrot';
$x .= 'delta delta echo echo echo juliet golf delta delta juliet foxtrot';
$x .= 'hotel gamma beta echo lima alpha beta lima foxtrot foxtrot';
$x .= 'delta india delta alpha alpha alpha';
$x .= 'kilo juliet kilo india echo gamma lima foxtrot kilo lima juliet delta';
$x .= 'juliet foxtrot delta juliet echo kilo';
$x .= 'juliet alpha hotel';
$x .= 'gamma hotel delta gamma';
$x .= 'juliet alpha foxtrot lima';
$x .= 'gamma gamma gamma golf kilo hotel echo hotel gamma lima hotel india';
$x .= 'hotel delta golf';
$x .= 'golf beta india beta echo gamma gamma beta juliet echo';
$x .= 'juliet lima beta golf golf hotel gamma lima gamma';
$x .= 'alpha hotel delta';
echo strlen($x);
