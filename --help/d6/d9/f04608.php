<?php
$x = 'hotel lima gamma kilo alpha gamma echo golf';
$x .= 'echo india alpha beta alpha foxtrot hotel golf alpha';
$x .= 'kilo india golf india alpha delta beta';
$x .= 'foxtrot delta alpha foxtrot echo india beta india kilo kilo';
$x .= 'alpha lima alpha lima juliet';
$x .= 'lima beta foxtrot';
$x .= 'india juliet kilo india alpha hotel';
$x .= 'hotel kilo delta india juliet alpha hotel echo gamma';
$x .= 'kilo hotel india';
$x .= 'golf hotel delta kilo alpha delta beta kilo delta';
$x .= 'alpha hotel hotel kilo';
$x .= 'india echo kilo foxtrot';
$x .= 'juliet beta lima gamma alpha india echo lima lima hotel juliet';
$x .= 'beta juliet echo';
$x .= 'delta india gamma golf golf delta gamma lima kilo lima';
echo strlen($x);
