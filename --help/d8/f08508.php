<?php
$x = 'delta echo kilo hotel foxtrot juliet foxtrot';
$x .= 'foxtrot gamma hotel golf india golf delta beta hotel foxtrot delta hotel';
$x .= 'delta kilo kilo golf';
$x .= 'foxtrot alpha echo beta';
$x .= 'kilo india india lima gamma india juliet foxtrot gamma';
$x .= 'india golf gamma delta gamma foxtrot kilo lima delta hotel juliet';
$x .= 'beta juliet lima juliet foxtrot alpha';
$x .= 'delta hotel beta beta';
$x .= 'juliet lima kilo lima hotel echo hotel golf gamma juliet';
$x .= 'beta foxtrot lima juliet kilo lima alpha';
$x .= 'beta india beta kilo india delta';
$x .= 'alpha gamma beta lima foxtrot delta delta kilo';
$x .= 'hotel delta juliet foxtrot foxtrot foxtrot juliet gamma';
$x .= 'golf india hotel juliet lima india foxtrot golf beta hotel';
$x .= 'juliet hotel delta india juliet golf juliet gamma delta lima lima echo';
$x .= 'india juliet golf juliet delta beta beta';
echo strlen($x);
