<?php
$x = 'kilo juliet gamma echo india lima beta beta golf';
$x .= 'india golf gamma lima india juliet foxtrot beta';
$x .= 'beta echo beta golf alpha hotel delta beta hotel alpha juliet alpha';
$x .= 'lima gamma beta beta lima delta golf delta alpha echo gamma echo';
$x .= 'india foxtrot echo hotel beta hotel';
$x .= 'echo hotel foxtrot gamma';
$x .= 'echo kilo hotel alpha';
$x .= 'gamma alpha alpha delta hotel delta gamma';
$x .= 'delta alpha foxtrot kilo hotel juliet juliet alpha beta alpha';
echo strlen($x);
