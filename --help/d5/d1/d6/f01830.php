<?php
$x = 'delta hotel hotel gamma golf juliet hotel beta';
$x .= 'foxtrot echo foxtrot alpha foxtrot echo';
$x .= 'india lima echo echo golf golf echo foxtrot golf';
$x .= 'golf gamma lima echo foxtrot india delta';
$x .= 'india gamma juliet hotel delta echo gamma gamma';
$x .= 'juliet juliet kilo alpha golf';
$x .= 'echo echo echo alpha echo juliet india kilo beta hotel';
$x .= 'kilo golf echo delta';
$x .= 'alpha kilo echo hotel alpha';
echo strlen($x);
