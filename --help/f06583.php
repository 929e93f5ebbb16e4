<?php
$x = 'golf kilo juliet';
$x .= 'india kilo delta golf delta hotel beta golf hotel kilo alpha';
$x .= 'india kilo lima beta alpha lima lima alpha golf delta hotel india';
$x .= 'beta gamma beta gamma india juliet foxtrot';
$x .= 'delta india beta golf hotel hotel gamma echo alpha echo delta juliet';
$x .= 'gamma kilo kilo beta';
$x .= 'juliet delta delta beta hotel foxtrot lima juliet kilo beta';
$x .= 'gamma hotel gamma lima juliet';
$x .= 'alpha foxtrot delta hotel delta golf';
$x .= 'hotel foxtrot juliet delta hotel gamma beta foxtrot kilo';
$x .= 'alpha hotel foxtrot echo';
$x .= 'hotel delta beta juliet kilo gamma alpha juliet alpha india';
$x .= 'alpha alpha beta lima gamma hotel gamma lima kilo kilo';
$x .= 'juliet delta lima echo';
echo strlen($x);
