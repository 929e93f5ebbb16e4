<?php
$x = 'india india lima juliet gamma india kilo foxtrot';
$x .= 'beta foxtrot juliet lima alpha';
$x .= 'golf juliet hotel';
$x .= 'golf alpha kilo hotel alpha beta beta';
$x .= 'india juliet echo beta beta lima';
$x .= 'golf hotel delta';
$x .= 'lima foxtrot delta delta alpha juliet juliet delta';
$x .= 'juliet beta kilo juliet juliet juliet';
$x .= 'foxtrot delta india gamma beta hotel golf';
echo strlen($x);
