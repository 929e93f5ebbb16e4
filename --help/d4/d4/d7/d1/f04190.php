<?php
$x = 'beta kilo india kilo kilo india foxtrot juliet juliet india beta';
$x .= 'alpha foxtrot foxtrot delta';
$x .= 'kilo juliet kilo juliet';
$x .= 'beta juliet gamma echo foxtrot foxtrot';
$x .= 'gamma lima lima gamma alpha hotel';
$x .= 'beta golf golf lima alpha gamma india gamma gamma';
$x .= 'foxtrot alpha alpha echo alpha hotel delta delta hotel hotel india';
$x .= 'beta foxtrot gamma india beta india beta golf hotel delta';
$x .= 'gamma india delta golf foxtrot gamma kilo beta golf hotel echo';
$x .= 'kilo hotel gamma delta echo lima alpha juliet echo hotel lima juliet';
$x .= 'hotel echo alpha lima kilo delta';
$x .= 'hotel beta india beta alpha lima';
$x .= 'gamma golf beta lima india beta hotel golf foxtrot';
$x .= 'echo kilo lima delta echo delta delta india foxtrot hotel india';
echo strlen($x);
