<?php
$x = 'golf lima lima lima lima';
$x .= 'foxtrot kilo echo juliet lima alpha kilo juliet india foxtrot echo gamma';
$x .= 'gamma lima foxtrot golf foxtrot india golf lima delta delta';
$x .= 'gamma juliet echo alpha alpha india golf kilo lima foxtrot gamma foxtrot';
$x .= 'echo echo beta golf delta india beta juliet foxtrot india golf';
$x .= 'golf india alpha';
$x .= 'delta golf beta india alpha beta foxtrot';
$x .= 'delta lima juliet foxtrot';
$x .= 'gamma echo india echo gamma';
$x .= 'alpha echo echo beta beta alpha beta alpha india';
$x .= 'lima juliet alpha alpha beta delta india juliet hotel gamma india';
$x .= 'foxtrot lima foxtrot';
$x .= 'beta juliet hotel gamma gamma kilo india gamma';
$x .= 'echo hotel echo beta hotel gamma golf gamma delta hotel foxtrot foxtrot';
$x .= 'hotel alpha delta echo golf india juliet';
$x .= 'echo golf lima golf india echo hotel delta echo india foxtrot';
echo strlen($x);
