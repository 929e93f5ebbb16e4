<?php
$x = 'juliet foxtrot delta juliet alpha india kilo juliet echo echo echo gamma';
$x .= 'lima hotel beta lima alpha';
$x .= 'juliet lima beta kilo beta';
$x .= 'delta hotel kilo alpha beta lima foxtrot';
$x .= 'gamma gamma echo kilo';
$x .= 'alpha lima lima hotel lima golf';
$x .= 'kilo india india india juliet juliet alpha hotel delta foxtrot echo';
$x .= 'juliet lima foxtrot alpha gamma india gamma juliet';
echo strlen($x);
