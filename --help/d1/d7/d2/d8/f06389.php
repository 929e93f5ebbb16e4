<?php
$x = 'india beta beta gamma';
$x .= 'kilo foxtrot hotel kilo foxtrot foxtrot kilo juliet lima kilo beta';
$x .= 'hotel delta lima';
echo strlen($x);
