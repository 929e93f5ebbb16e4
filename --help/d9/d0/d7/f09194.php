<?php
$x = 'kilo india golf hotel hotel alpha hotel alpha kilo echo juliet alpha';
$x .= 'india echo lima echo india echo alpha kilo kilo alpha hotel';
$x .= 'echo golf hotel juliet delta hotel foxtrot foxtrot juliet alpha';
$x .= 'kilo beta india india foxtrot lima kilo juliet';
$x .= 'juliet delta delta lima hotel echo';
$x .= 'alpha gamma hotel delta foxtrot beta echo india beta gamma';
$x .= 'gamma golf delta';
$x .= 'echo india foxtrot hotel india delta hotel';
echo strlen($x);
