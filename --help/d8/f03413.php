<?php
$x = 'hotel golf echo beta india lima india gamma delta hotel alpha';
$x .= 'foxtrot beta echo delta foxtrot';
$x .= 'delta alpha delta foxtrot golf';
$x .= 'echo beta alpha gamma';
$x .= 'hotel juliet golf lima delta';
$x .= 'juliet beta juliet';
$x .= 'lima golf kilo juliet lima';
$x .= 'gamma lima kilo india foxtrot';
$x .= 'hotel alpha beta beta delta hotel delta kilo juliet foxtrot';
echo strlen($x);
