<?php
$x = 'beta foxtrot alpha golf delta';
$x .= 'kilo india juliet kilo foxtrot delta foxtrot hotel foxtrot juliet beta juliet';
$x .= 'echo beta echo kilo echo golf beta';
$x .= 'beta hotel golf beta lima juliet beta hotel lima';
$x .= 'foxtrot hotel foxtrot kilo hotel delta india india echo';
echo strlen($x);
