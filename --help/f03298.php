<?php
$x = 'alpha india lima delta golf';
$x .= 'gamma foxtrot alpha delta';
$x .= 'echo golf echo echo gamma golf';
$x .= 'golf hotel foxtrot';
$x .= 'beta lima hotel delta gamma lima foxtrot';
$x .= 'golf hotel foxtrot delta gamma foxtrot beta alpha india golf';
$x .= 'beta delta india juliet delta echo foxtrot lima kilo hotel delta alpha';
$x .= 'hotel echo echo delta golf juliet';
$x .= 'foxtrot lima kilo juliet lima gamma foxtrot';
$x .= 'golf hotel echo';
echo strlen($x);
