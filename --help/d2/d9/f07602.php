<?php
$x = 'hotel delta echo india beta lima gamma kilo';
$x .= 'kilo beta lima gamma juliet india foxtrot';
$x .= 'echo juliet beta lima echo echo foxtrot alpha echo alpha echo';
$x .= 'alpha lima kilo';
$x .= 'lima delta india';
$x .= 'foxtrot juliet delta hotel golf kilo';
$x .= 'juliet echo kilo india lima alpha golf beta';
$x .= 'lima hotel foxtrot hotel gamma juliet alpha beta delta';
echo strlen($x);
