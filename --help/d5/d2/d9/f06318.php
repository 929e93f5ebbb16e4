<?php
$x = 'golf kilo hotel india alpha golf gamma echo';
$x .= 'alpha hotel delta delta india india foxtrot beta juliet india';
$x .= 'alpha juliet india gamma delta lima india gamma alpha';
$x .= 'india lima echo echo beta india beta alpha kilo kilo';
$x .= 'kilo juliet beta delta echo hotel juliet kilo delta golf alpha echo';
$x .= 'hotel india golf hotel gamma foxtrot kilo kilo juliet india india foxtrot';
$x .= 'gamma delta echo hotel echo';
$x .= 'golf gamma juliet gamma foxtrot juliet india beta kilo lima gamma';
$x .= 'alpha kilo delta juliet echo juliet foxtrot beta kilo juliet golf';
$x .= 'golf alpha juliet echo golf delta echo juliet juliet golf juliet echo';
$x .= 'golf delta foxtrot alpha kilo golf delta delta india lima delta';
$x .= 'juliet alpha lima alpha delta kilo echo alpha';
$x .= 'juliet beta lima alpha beta foxtrot echo beta';
$x .= 'beta lima hotel golf gamma hotel kilo juliet kilo gamma beta';
echo strlen($x);
