<?php
$x = 'gamma india kilo kilo alpha juliet hotel';
$x .= 'delta lima delta beta delta';
$x .= 'foxtrot kilo lima hotel juliet foxtrot juliet alpha golf';
$x .= 'india india juliet kilo india foxtrot lima india hotel india lima';
$x .= 'lima hotel alpha beta echo';
$x .= 'kilo juliet foxtrot beta foxtrot';
$x .= 'gamma beta gamma hotel delta echo';
echo strlen($x);
