<?php
$x = 'lima lima delta kilo gamma echo lima kilo';
$x .= 'juliet golf india beta';
$x .= 'gamma lima foxtrot kilo';
$x .= 'gamma beta golf golf hotel delta lima gamma alpha';
$x .= 'gamma lima lima golf alpha alpha juliet echo kilo hotel golf';
$x .= 'lima gamma india lima hotel kilo alpha hotel delta beta';
$x .= 'delta alpha juliet india india echo';
$x .= 'hotel hotel kilo delta';
echo strlen($x);
