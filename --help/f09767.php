<?php
$x = 'india india beta golf beta golf echo delta';
$x .= 'echo lima hotel echo echo hotel alpha lima india foxtrot foxtrot delta';
$x .= 'beta foxtrot india';
$x .= 'lima alpha gamma';
$x .= 'golf kilo echo juliet';
$x .= 'india hotel kilo delta lima gamma hotel beta echo golf';
$x .= 'gamma beta hotel foxtrot echo golf';
$x .= 'hotel alpha alpha alpha lima golf';
$x .= 'foxtrot lima gamma golf';
$x .= 'lima hotel hotel foxtrot golf foxtrot gamma beta kilo echo';
$x .= 'lima golf golf alpha kilo juliet gamma delta';
$x .= 'hotel delta echo';
$x .= 'hotel gamma gamma delta hotel';
echo strlen($x);
