<?php
$x = 'india beta foxtrot echo echo foxtrot foxtrot';
$x .= 'alpha india india india golf india juliet hotel delta echo foxtrot kilo';
$x .= 'foxtrot delta kilo hotel gamma';
$x .= 'juliet gamma lima echo gamma alpha';
$x .= 'gamma india golf kilo gamma kilo lima hotel foxtrot foxtrot foxtrot';
$x .= 'lima echo beta beta echo gamma india';
$x .= 'india kilo beta gamma echo gamma';
$x .= 'juliet gamma hotel foxtrot delta';
$x .= 'gamma kilo beta alpha echo golf hotel juliet lima';
$x .= 'beta india india echo alpha golf';
echo strlen($x);
