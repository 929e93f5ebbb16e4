<?php
$x = 'echo echo golf foxtrot golf beta beta india echo hotel';
$x .= 'foxtrot hotel delta juliet beta echo kilo';
$x .= 'beta hotel beta golf hotel lima delta beta lima echo golf gamma';
$x .= 'alpha kilo juliet juliet';
$x .= 'alpha india foxtrot';
$x .= 'hotel alpha golf gamma delta golf hotel foxtrot';
$x .= 'alpha gamma hotel lima lima golf lima delta';
$x .= 'alpha kilo alpha delta gamma hotel lima alpha echo alpha echo';
$x .= 'juliet gamma hotel echo';
$x .= 'india golf echo alpha hotel delta echo echo foxtrot';
$x .= 'foxtrot golf beta beta beta alpha lima';
$x .= 'gamma echo lima kilo hotel echo juliet';
$x .= 'india beta golf echo foxtrot golf alpha delta echo lima hotel';
$x .= 'delta lima foxtrot gamma juliet echo lima alpha india juliet gamma';
echo strlen($x);
