<?php
$x = 'gamma lima alpha hotel delta echo alpha beta echo delta gamma foxtrot';
$x .= 'lima delta hotel gamma lima india lima gamma echo foxtrot golf foxtrot';
$x .= 'delta foxtrot gamma foxtrot';
$x .= 'india hotel alpha alpha delta echo foxtrot kilo juliet gamma kilo';
echo strlen($x);
