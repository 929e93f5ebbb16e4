<?php
$x = 'echo beta echo golf juliet beta delta gamma delta india kilo foxtrot';
$x .= 'echo golf echo beta lima gamma alpha';
$x .= 'golf alpha gamma foxtrot echo lima lima';
$x .= 'foxtrot gamma gamma gamma';
$x .= 'gamma hotel delta juliet beta lima delta juliet lima';
echo strlen($x);
