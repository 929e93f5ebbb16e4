<?php
$x = 'juliet gamma hotel juliet india kilo alpha lima';
$x .= 'alpha beta hotel';
$x .= 'beta hotel beta juliet juliet delta lima india lima golf';
$x .= 'lima delta golf juliet foxtrot beta beta alpha juliet hotel india';
$x .= 'india kilo kilo golf golf';
$x .= 'lima juliet kilo gamma gamma';
$x .= 'echo kilo india hotel delta hotel lima india';
$x .= 'lima lima gamma beta juliet alpha gamma hotel delta india';
echo strlen($x);
