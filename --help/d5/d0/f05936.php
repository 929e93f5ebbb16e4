<?php
$x = 'delta india foxtrot juliet alpha juliet hotel alpha alpha echo foxtrot';
$x .= 'india kilo india kilo india india beta alpha';
$x .= 'hotel echo gamma kilo';
$x .= 'foxtrot india golf alpha echo golf foxtrot kilo lima';
$x .= 'hotel delta hotel lima hotel beta echo alpha juliet juliet hotel';
$x .= 'delta delta juliet india foxtrot juliet';
$x .= 'beta juliet alpha lima gamma beta delta delta india india kilo';
$x .= 'hotel beta india alpha';
$x .= 'juliet hotel foxtrot kilo echo hotel delta';
$x .= 'beta delta india echo juliet beta kilo hotel juliet';
$x .= 'beta lima foxtrot';
$x .= 'lima foxtrot kilo delta alpha golf delta';
$x .= 'kilo foxtrot delta beta';
$x .= 'india juliet alpha foxtrot hotel beta echo foxtrot';
$x .= 'alpha india lima';
$x .= 'foxtrot alpha delta gamma echo kilo echo gamma hotel lima beta hotel';
echo strlen($x);
