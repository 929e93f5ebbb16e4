<?php
$x = 'kilo juliet hotel';
$x .= 'delta delta beta delta beta juliet kilo beta kilo beta';
$x .= 'delta gamma lima gamma gamma delta juliet india lima';
$x .= 'hotel delta juliet delta india echo';
echo strlen($x);
