<?php
$x = 'echo golf delta golf delta beta kilo';
$x .= 'hotel juliet juliet juliet juliet gamma echo echo';
$x .= 'lima alpha echo echo foxtrot hotel gamma kilo lima foxtrot';
$x .= 'juliet lima alpha delta delta golf delta delta delta delta echo';
$x .= 'alpha foxtrot foxtrot kilo gamma india kilo lima india gamma delta';
$x .= 'kilo delta kilo kilo alpha juliet';
$x .= 'gamma alpha golf alpha';
$x .= 'lima echo gamma golf delta gamma beta echo juliet juliet';
$x .= 'lima gamma alpha alpha foxtrot alpha foxtrot echo';
$x .= 'lima echo alpha';
$x .= 'hotel hotel delta';
echo strlen($x);
