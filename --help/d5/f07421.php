<?php
$x = 'delta beta beta beta gamma gamma golf gamma hotel foxtrot';
$x .= 'lima lima gamma delta alpha';
$x .= 'lima echo alpha alpha india gamma alpha kilo golf india alpha beta';
$x .= 'foxtrot lima kilo delta juliet alpha golf';
$x .= 'beta india juliet kilo';
$x .= 'juliet kilo echo hotel alpha juliet gamma hotel delta beta lima';
$x .= 'golf lima gamma alpha echo echo hotel hotel kilo juliet kilo beta';
$x .= 'kilo india juliet golf golf india kilo hotel golf india gamma gamma';
$x .= 'foxtrot delta alpha echo india beta foxtrot alpha';
echo strlen($x);
