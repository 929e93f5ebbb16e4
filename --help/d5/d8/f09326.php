<?php
$x = 'beta india alpha kilo lima delta echo kilo india alpha delta';
$x .= 'beta foxtrot lima';
$x .= 'india gamma echo hotel alpha juliet';
$x .= 'hotel juliet gamma lima golf hotel foxtrot juliet alpha';
$x .= 'hotel delta delta';
$x .= 'echo delta alpha';
$x .= 'golf beta alpha foxtrot golf';
$x .= 'gamma gamma alpha beta golf echo delta kilo alpha echo lima golf';
$x .= 'lima echo delta hotel delta kilo hotel india delta alpha hotel juliet';
$x .= 'golf echo beta beta beta gamma alpha india';
$x .= 'hotel foxtrot golf hotel echo';
$x .= 'kilo india kilo alpha hotel kilo juliet echo india';
$x .= 'juliet hotel india';
$x .= 'kilo juliet foxtrot';
$x .= 'foxtrot foxtrot lima lima';
$x .= 'echo foxtrot beta juliet gamma echo lima echo alpha gamma';
$x .= 'lima juliet lima india gamma golf kilo';
echo strlen($x);
