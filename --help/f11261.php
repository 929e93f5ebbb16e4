<?php
$x = 'foxtrot gamma foxtrot';
$x .= 'beta echo kilo kilo hotel echo hotel alpha hotel beta golf';
$x .= 'alpha delta hotel delta lima kilo golf india';
$x .= 'echo beta delta lima india';
$x .= 'delta kilo echo india echo india alpha hotel echo';
$x .= 'golf echo alpha hotel golf beta';
$x .= 'beta india golf';
$x .= 'echo lima echo india kilo gamma';
echo strlen($x);
