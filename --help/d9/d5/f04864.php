<?php
$x = 'alpha india foxtrot juliet kilo juliet gamma';
$x .= 'foxtrot gamma delta beta juliet echo beta gamma lima delta india';
$x .= 'kilo echo india lima';
$x .= 'beta golf delta delta lima juliet';
$x .= 'hotel gamma beta';
$x .= 'echo juliet gamma delta kilo kilo kilo foxtrot kilo beta';
$x .= 'echo delta golf lima lima gamma juliet hotel delta hotel gamma alpha';
$x .= 'india echo india gamma';
$x .= 'foxtrot india kilo kilo kilo hotel hotel echo echo';
echo strlen($x);
