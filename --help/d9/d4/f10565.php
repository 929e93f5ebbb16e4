<?php
$x = 'hotel alpha beta beta india echo kilo india gamma beta lima hotel';
$x .= 'delta golf gamma hotel';
$x .= 'gamma echo foxtrot beta kilo gamma foxtrot alpha golf echo beta delta';
$x .= 'juliet beta hotel delta alpha';
$x .= 'lima hotel delta lima lima delta kilo juliet';
$x .= 'golf gamma delta golf hotel foxtrot foxtrot kilo juliet gamma';
$x .= 'hotel golf golf foxtrot';
echo strlen($x);
