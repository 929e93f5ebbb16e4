<?php
$x = 'delta echo lima';
$x .= 'india delta hotel delta lima kilo delta foxtrot';
$x .= 'delta foxtrot echo gamma lima';
$x .= 'alpha hotel alpha foxtrot juliet gamma alpha';
$x .= 'golf lima echo alpha kilo hotel alpha';
$x .= 'gamma gamma echo gamma juliet';
echo strlen($x);
