<?php
$x = 'hotel hotel golf lima delta golf';
$x .= 'echo gamma golf juliet golf beta golf alpha foxtrot echo india';
$x .= 'hotel echo golf echo echo kilo hotel hotel kilo hotel';
$x .= 'alpha hotel juliet golf';
$x .= 'lima kilo gamma delta juliet juliet golf kilo';
$x .= 'kilo kilo golf delta hotel delta lima alpha juliet';
$x .= 'foxtrot gamma delta alpha alpha hotel hotel delta lima hotel';
$x .= 'beta foxtrot alpha india foxtrot hotel foxtrot';
echo strlen($x);
