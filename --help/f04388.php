<?php
$x = 'alpha foxtrot hotel echo';
$x .= 'hotel juliet delta echo india lima';
$x .= 'lima india gamma lima gamma delta india gamma delta';
$x .= 'golf delta delta foxtrot beta';
$x .= 'gamma india alpha beta golf';
$x .= 'gamma gamma india beta';
$x .= 'echo lima alpha delta foxtrot foxtrot delta echo juliet beta alpha';
$x .= 'juliet kilo foxtrot';
$x .= 'india india delta hotel delta echo gamma beta golf kilo';
$x .= 'gamma echo hotel hotel beta';
$x .= 'hotel golf echo golf kilo lima gamma';
$x .= 'alpha echo beta foxtrot foxtrot echo foxtrot hotel echo';
$x .= 'kilo beta beta foxtrot kilo delta golf lima hotel kilo foxtrot foxtrot';
echo strlen($x);
