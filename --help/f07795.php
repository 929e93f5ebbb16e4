<?php
$x = 'golf hotel beta foxtrot';
$x .= 'foxtrot foxtrot hotel hotel';
$x .= 'golf echo gamma kilo hotel beta golf hotel';
$x .= 'india alpha india juliet delta kilo juliet gamma foxtrot';
$x .= 'alpha hotel india lima alpha';
$x .= 'golf juliet echo gamma foxtrot alpha delta';
$x .= 'juliet kilo hotel juliet india juliet gamma hotel';
$x .= 'kilo beta echo hotel beta lima foxtrot gamma';
$x .= 'hotel delta echo foxtrot';
$x .= 'echo golf gamma gamma lima juliet delta';
$x .= 'gamma delta kilo alpha';
$x .= 'echo golf hotel echo alpha delta beta foxtrot alpha';
$x .= 'kilo beta juliet golf kilo alpha echo kilo kilo';
$x .= 'lima gamma delta';
$x .= 'lima kilo delta';
$x .= 'juliet delta echo hotel gamma kilo delta beta hotel alpha lima delta';
echo strlen($x);
