<?php
$x = 'lima lima kilo india kilo echo hotel delta beta';
$x .= 'delta hotel alpha india beta lima beta golf juliet hotel';
echo strlen($x);
