<?php
$x = 'golf golf golf foxtrot';
$x .= 'beta gamma alpha echo alpha gamma gamma hotel delta alpha alpha echo';
$x .= 'golf hotel kilo hotel beta india';
echo strlen($x);
