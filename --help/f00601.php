<?php
$x = 'juliet alpha beta delta delta lima juliet alpha foxtrot foxtrot lima';
$x .= 'lima beta india gamma alpha';
$x .= 'kilo hotel foxtrot foxtrot';
$x .= 'gamma delta kilo golf echo lima hotel hotel delta alpha foxtrot';
$x .= 'golf echo alpha juliet golf beta foxtrot foxtrot';
$x .= 'gamma lima alpha juliet';
echo strlen($x);
