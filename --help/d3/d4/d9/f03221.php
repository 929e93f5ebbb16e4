<?php
$x = 'beta hotel hotel beta delta hotel alpha beta echo golf beta';
$x .= 'beta foxtrot hotel hotel delta echo alpha';
$x .= 'india alpha lima alpha gamma india';
$x .= 'india juliet juliet';
echo strlen($x);
