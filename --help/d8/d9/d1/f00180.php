<?php
$x = 'alpha gamma golf kilo';
$x .= 'delta india india golf foxtrot echo delta lima hotel alpha hotel gamma';
$x .= 'echo juliet hotel hotel india alpha gamma golf india delta';
$x .= 'juliet kilo foxtrot hotel alpha echo hotel delta beta';
$x .= 'kilo gamma hotel';
$x .= 'alpha beta kilo golf';
$x .= 'juliet beta echo hotel golf alpha juliet';
$x .= 'delta hotel hotel kilo lima alpha india hotel golf india';
$x .= 'gamma beta delta lima hotel lima kilo';
$x .= 'kilo echo golf juliet kilo beta hotel echo juliet gamma';
$x .= 'alpha beta delta golf beta alpha india golf delta beta';
$x .= 'juliet lima juliet';
$x .= 'beta echo hotel gamma juliet delta gamma golf gamma';
$x .= 'india golf echo hotel echo alpha alpha gamma delta foxtrot golf';
$x .= 'kilo delta juliet alpha kilo beta';
$x .= 'india gamma kilo gamma echo alpha beta gamma golf india foxtrot juliet';
$x .= 'hotel delta foxtrot beta golf golf';
echo strlen($x);
