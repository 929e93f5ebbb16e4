<?php
$x = 'gamma india echo gamma beta echo golf juliet lima alpha juliet';
$x .= 'kilo india lima hotel delta india beta echo foxtrot delta alpha echo';
$x .= 'foxtrot lima alpha delta lima foxtrot';
$x .= 'gamma foxtrot delta hotel lima golf beta lima';
echo strlen($x);
