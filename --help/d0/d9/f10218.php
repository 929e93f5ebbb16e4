<?php
$x = 'kilo juliet beta beta echo golf';
$x .= 'golf beta kilo kilo beta beta kilo';
$x .= 'alpha lima golf echo beta lima echo alpha echo lima echo';
$x .= 'gamma foxtrot gamma alpha golf beta';
$x .= 'hotel delta kilo lima gamma golf india gamma india';
$x .= 'alpha lima alpha india golf lima golf';
$x .= 'echo echo alpha delta delta hotel foxtrot gamma delta';
$x .= 'gamma alpha beta echo lima echo';
$x .= 'gamma juliet juliet delta alpha lima';
$x .= 'foxtrot golf kilo delta echo hotel delta lima alpha kilo';
$x .= 'gamma delta delta golf india gamma foxtrot juliet juliet echo';
echo strlen($x);
