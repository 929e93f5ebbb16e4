<?php
$x = 'golf kilo lima hotel lima juliet gamma india';
$x .= 'lima alpha echo juliet echo juliet delta gamma juliet alpha beta echo';
$x .= 'hotel juliet hotel juliet lima gamma echo lima lima delta india';
$x .= 'lima delta hotel kilo golf hotel delta';
$x .= 'hotel beta foxtrot foxtrot india india india';
$x .= 'echo alpha juliet hotel';
$x .= 'india echo india delta';
$x .= 'juliet golf lima';
$x .= 'echo lima foxtrot kilo gamma beta golf';
$x .= 'foxtrot golf echo echo foxtrot hotel alpha kilo gamma gamma gamma';
$x .= 'hotel gamma beta';
echo strlen($x);
