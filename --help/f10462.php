<?php
$x = 'alpha juliet gamma delta gamma hotel juliet';
$x .= 'beta alpha foxtrot hotel delta';
$x .= 'kilo lima juliet golf kilo';
$x .= 'golf echo india';
$x .= 'beta golf alpha delta juliet gamma india golf juliet';
echo strlen($x);
