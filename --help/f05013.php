<?php
$x = 'india juliet beta alpha hotel beta';
$x .= 'lima alpha gamma';
$x .= 'juliet echo foxtrot';
$x .= 'delta alpha golf gamma';
$x .= 'golf gamma foxtrot foxtrot delta';
$x .= 'echo india kilo';
$x .= 'delta hotel delta juliet lima alpha gamma delta echo';
$x .= 'golf lima hotel alpha gamma';
$x .= 'hotel kilo alpha hotel india lima hotel delta india gamma';
$x .= 'hotel gamma delta gamma hotel golf beta';
echo strlen($x);
