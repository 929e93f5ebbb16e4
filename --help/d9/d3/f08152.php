<?php
$x = 'delta echo india lima kilo juliet india kilo alpha india';
$x .= 'juliet golf lima kilo kilo kilo kilo delta';
$x .= 'lima lima gamma lima';
$x .= 'beta beta beta alpha lima lima';
$x .= 'beta juliet india gamma alpha';
$x .= 'echo golf india gamma golf hotel delta';
$x .= 'alpha golf gamma golf';
$x .= 'golf hotel gamma juliet india juliet echo india';
$x .= 'echo delta india echo foxtrot lima hotel hotel india alpha lima';
$x .= 'echo juliet golf hotel gamma gamma';
$x .= 'kilo delta juliet juliet delta';
echo strlen($x);
