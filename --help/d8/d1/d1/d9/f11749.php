<?php
$x = 'lima juliet alpha lima delta beta';
$x .= 'delta india gamma';
$x .= 'alpha beta gamma kilo lima beta hotel alpha alpha echo gamma';
$x .= 'kilo india india beta echo beta beta hotel delta beta delta foxtrot';
echo strlen($x);
