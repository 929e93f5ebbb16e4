<?php
$x = 'india hotel golf lima echo lima kilo gamma';
$x .= 'echo golf echo alpha beta gamma golf';
$x .= 'hotel foxtrot kilo echo beta alpha delta';
$x .= 'hotel foxtrot gamma';
$x .= 'beta hotel delta kilo juliet lima';
$x .= 'kilo kilo gamma gamma kilo alpha kilo alpha lima';
$x .= 'hotel foxtrot golf kilo gamma india hotel juliet foxtrot';
$x .= 'beta foxtrot juliet hotel';
$x .= 'juliet beta golf lima';
$x .= 'hotel alpha golf lima alpha beta';
$x .= 'golf lima foxtrot juliet foxtrot delta';
$x .= 'delta india alpha alpha india gamma echo golf hotel';
$x .= 'hotel delta gamma gamma beta kilo beta hotel';
$x .= 'foxtrot golf gamma';
echo strlen($x);
