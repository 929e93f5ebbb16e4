<?php
$x = 'echo delta hotel';
$x .= 'delta golf india';
$x .= 'lima echo india juliet india beta beta kilo delta kilo';
$x .= 'juliet alpha india delta juliet kilo';
$x .= 'beta foxtrot foxtrot alpha gamma delta golf echo lima lima alpha';
$x .= 'delta gamma lima india beta gamma lima delta hotel foxtrot lima';
$x .= 'echo echo foxtrot hotel';
$x .= 'echo lima india juliet beta lima juliet kilo lima alpha gamma juliet';
$x .= 'hotel delta alpha';
$x .= 'juliet india golf golf juliet kilo delta lima echo kilo alpha';
$x .= 'beta golf lima kilo';
$x .= 'alpha foxtrot kilo india beta delta echo golf echo beta foxtrot kilo';
$x .= 'india hotel delta alpha gamma india kilo india hotel golf echo hotel';
$x .= 'hotel beta delta kilo alpha golf kilo delta';
$x .= 'delta lima echo hotel foxtrot juliet india india golf foxtrot juliet';
$x .= 'foxtrot foxtrot hotel';
$x .= 'gamma delta hotel kilo';
echo strlen($x);
