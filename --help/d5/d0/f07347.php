<?php
$x = 'gamma beta gamma echo hotel alpha hotel kilo kilo';
$x .= 'lima kilo juliet juliet gamma gamma beta india foxtrot india';
$x .= 'kilo foxtrot alpha juliet delta kilo india hotel lima';
$x .= 'gamma kilo lima beta golf';
$x .= 'foxtrot lima india';
$x .= 'kilo golf gamma gamma echo foxtrot echo beta juliet';
$x .= 'echo lima lima foxtrot';
$x .= 'lima gamma juliet kilo beta juliet alpha lima lima lima';
$x .= 'hotel beta golf alpha india india juliet lima india golf india delta';
$x .= 'india juliet delta india';
$x .= 'india beta beta beta lima hotel';
$x .= 'kilo echo echo delta juliet lima alpha';
$x .= 'echo india hotel foxtrot echo hotel hotel delta';
$x .= 'hotel foxtrot alpha kilo foxtrot delta hotel delta hotel juliet echo';
$x .= 'hotel gamma foxtrot foxtrot hotel echo delta';
echo strlen($x);
