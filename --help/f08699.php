<?php
$x = 'echo india juliet gamma lima golf foxtrot alpha foxtrot golf juliet';
$x .= 'delta kilo alpha beta hotel delta';
$x .= 'echo delta echo golf delta alpha delta echo echo foxtrot hotel echo';
echo strlen($x);
