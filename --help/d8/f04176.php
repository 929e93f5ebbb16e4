<?php
$x = 'echo echo alpha india juliet alpha foxtrot';
$x .= 'gamma foxtrot beta india india hotel beta alpha';
$x .= 'foxtrot hotel gamma hotel alpha juliet golf delta kilo lima echo lima';
$x .= 'delta hotel lima lima juliet golf alpha beta alpha india juliet';
$x .= 'golf hotel gamma juliet';
$x .= 'juliet echo gamma foxtrot juliet india india hotel';
$x .= 'hotel delta lima hotel foxtrot gamma golf delta juliet juliet hotel';
$x .= 'beta kilo beta india echo alpha hotel lima foxtrot delta lima golf';
$x .= 'india foxtrot lima alpha gamma lima golf foxtrot alpha';
$x .= 'echo hotel beta';
$x .= 'hotel foxtrot delta alpha gamma india gamma';
$x .= 'beta delta juliet hotel foxtrot juliet juliet beta kilo foxtrot india';
$x .= 'kilo gamma kilo juliet golf';
$x .= 'foxtrot hotel alpha beta lima beta beta';
echo strlen($x);
