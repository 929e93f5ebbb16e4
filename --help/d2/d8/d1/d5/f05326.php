<?php
$x = 'gamma gamma beta alpha hotel delta delta';
$x .= 'beta india golf beta golf beta echo hotel echo juliet golf';
$x .= 'alpha golf echo echo foxtrot';
$x .= 'golf foxtrot lima echo echo echo';
$x .= 'kilo alpha gamma';
$x .= 'lima juliet lima delta alpha';
echo strlen($x);
