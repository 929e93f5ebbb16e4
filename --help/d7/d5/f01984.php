<?php
$x = 'delta hotel hotel delta kilo golf echo foxtrot foxtrot golf gamma';
$x .= 'echo echo gamma';
$x .= 'beta hotel india delta hotel alpha';
$x .= 'kilo lima golf delta';
$x .= 'delta echo golf alpha lima echo alpha hotel echo golf foxtrot';
echo strlen($x);
