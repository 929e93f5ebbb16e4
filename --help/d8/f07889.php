<?php
$x = 'delta alpha juliet foxtrot india gamma alpha foxtrot foxtrot';
$x .= 'hotel kilo alpha india hotel alpha delta echo india gamma';
$x .= 'india kilo kilo hotel hotel beta alpha lima gamma delta';
$x .= 'delta echo lima juliet juliet kilo kilo hotel gamma lima alpha';
$x .= 'india lima gamma juliet delta lima beta juliet';
$x .= 'hotel beta hotel hotel gamma delta alpha juliet gamma lima';
$x .= 'india golf hotel hotel delta beta hotel gamma gamma delta foxtrot';
$x .= 'echo echo india golf india foxtrot lima delta echo juliet';
$x .= 'juliet kilo hotel kilo alpha kilo lima kilo juliet golf';
$x .= 'alpha lima gamma delta juliet delta gamma echo';
$x .= 'delta india golf golf beta golf beta';
$x .= 'juliet echo india';
$x .= 'lima hotel juliet hotel hotel delta alpha kilo';
$x .= 'echo lima gamma india';
$x .= 'echo alpha foxtrot delta hotel';
$x .= 'alpha foxtrot beta gamma';
echo strlen($x);
