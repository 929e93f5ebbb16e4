<?php
$x = 'india juliet beta hotel lima beta kilo';
$x .= 'hotel juliet beta delta echo delta hotel hotel';
$x .= 'india beta foxtrot alpha hotel delta';
$x .= 'echo kilo echo foxtrot gamma gamma';
$x .= 'india lima golf';
$x .= 'alpha lima echo beta hotel golf delta lima foxtrot';
$x .= 'alpha juliet foxtrot';
echo strlen($x);
