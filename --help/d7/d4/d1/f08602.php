<?php
$x = 'kilo hotel beta juliet delta';
$x .= 'kilo hotel gamma echo lima echo kilo gamma alpha delta';
$x .= 'alpha lima hotel';
$x .= 'golf gamma juliet kilo delta beta beta hotel';
$x .= 'hotel golf india juliet kilo kilo juliet';
$x .= 'gamma lima hotel foxtrot foxtrot hotel delta';
echo strlen($x);
