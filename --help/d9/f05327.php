<?php
$x = 'hotel golf delta gamma echo';
$x .= 'gamma alpha delta hotel delta india beta echo lima beta';
$x .= 'alpha juliet juliet juliet delta india delta india lima';
echo strlen($x);
