<?php
$x = 'delta lima echo hotel kilo lima delta';
$x .= 'alpha india juliet';
$x .= 'echo echo golf lima';
$x .= 'delta kilo hotel alpha alpha gamma india lima';
$x .= 'alpha alpha delta juliet gamma india juliet alpha delta';
$x .= 'foxtrot delta echo gamma golf';
$x .= 'beta hotel delta lima alpha gamma kilo lima lima gamma foxtrot alpha';
$x .= 'juliet gamma juliet hotel hotel juliet echo gamma beta delta';
echo strlen($x);
