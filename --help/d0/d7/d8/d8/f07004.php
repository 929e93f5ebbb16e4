<?php
$x = 'delta gamma alpha echo alpha';
$x .= 'lima gamma beta delta beta echo kilo echo beta';
$x .= 'foxtrot gamma echo lima kilo alpha lima juliet lima';
$x .= 'lima lima hotel echo juliet echo echo';
$x .= 'hotel delta golf gamma hotel alpha delta echo';
$x .= 'juliet delta beta';
$x .= 'hotel delta kilo juliet delta india beta';
echo strlen($x);
