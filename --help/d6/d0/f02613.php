<?php
$x = 'alpha juliet delta beta kilo juliet foxtrot';
$x .= 'hotel delta delta echo lima india alpha foxtrot';
$x .= 'golf gamma gamma golf hotel';
$x .= 'gamma delta alpha lima kilo hotel';
$x .= 'hotel kilo juliet lima india juliet hotel echo hotel lima beta india';
$x .= 'kilo gamma juliet juliet delta lima delta delta';
$x .= 'beta echo lima echo';
$x .= 'hotel kilo echo golf lima alpha lima juliet kilo delta';
$x .= 'india juliet echo foxtrot delta lima kilo beta';
echo strlen($x);
