<?php
$x = 'echo lima golf golf india hotel golf';
$x .= 'golf india foxtrot india';
$x .= 'india alpha delta lima echo echo';
$x .= 'kilo alpha beta kilo alpha delta beta kilo';
$x .= 'hotel juliet alpha hotel foxtrot golf india delta golf';
$x .= 'kilo india hotel juliet';
$x .= 'lima delta alpha echo kilo';
$x .= 'golf hotel gamma kilo golf alpha delta juliet kilo juliet hotel';
$x .= 'beta foxtrot delta echo echo delta echo';
$x .= 'india lima delta delta';
$x .= 'lima beta india golf gamma';
$x .= 'hotel delta lima kilo golf hotel';
$x .= 'juliet foxtrot india lima foxtrot';
$x .= 'golf beta golf india hotel india foxtrot beta delta echo golf';
$x .= 'beta kilo gamma lima';
echo strlen($x);
