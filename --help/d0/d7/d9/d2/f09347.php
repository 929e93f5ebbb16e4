<?php
$x = 'echo juliet delta kilo lima gamma';
$x .= 'beta delta kilo';
$x .= 'golf kilo hotel delta beta alpha lima delta india foxtrot beta';
$x .= 'alpha golf juliet india gamma lima alpha gamma delta kilo';
$x .= 'lima delta delta alpha alpha gamma alpha golf hotel beta';
echo strlen($x);
