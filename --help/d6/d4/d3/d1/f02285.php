<?php
$x = 'foxtrot golf alpha hotel echo india foxtrot';
$x .= 'india beta echo echo echo hotel';
$x .= 'golf lima juliet beta echo delta hotel golf hotel hotel gamma golf';
$x .= 'gamma delta echo lima';
$x .= 'alpha kilo india echo alpha';
$x .= 'hotel hotel delta foxtrot india';
$x .= 'alpha hotel gamma beta hotel';
echo strlen($x);
