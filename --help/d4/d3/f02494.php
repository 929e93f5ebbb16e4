<?php
$x = 'echo delta delta juliet delta';
$x .= 'golf hotel delta delta';
$x .= 'lima lima juliet alpha echo lima alpha india delta beta gamma';
$x .= 'foxtrot lima lima juliet delta gamma golf gamma gamma gamma';
$x .= 'gamma golf alpha beta beta kilo echo echo kilo kilo beta gamma';
echo strlen($x);
