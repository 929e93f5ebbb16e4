<?php
$x = 'hotel india kilo alpha alpha india kilo hotel delta';
$x .= 'golf beta delta kilo alpha echo hotel delta';
$x .= 'echo lima hotel juliet beta juliet delta';
$x .= 'kilo alpha hotel delta echo foxtrot alpha juliet kilo echo';
$x .= 'alpha beta beta india juliet alpha delta kilo echo golf';
$x .= 'hotel delta lima';
$x .= 'echo delta echo';
$x .= 'gamma golf gamma kilo';
$x .= 'delta golf juliet alpha gamma hotel foxtrot kilo beta gamma echo';
$x .= 'juliet lima golf echo delta kilo';
$x .= 'lima india hotel india lima foxtrot foxtrot hotel';
$x .= 'kilo echo juliet hotel foxtrot lima alpha alpha';
$x .= 'golf alpha beta';
echo strlen($x);
