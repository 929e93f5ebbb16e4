<?php
$x = 'echo india india india golf beta';
$x .= 'lima lima lima delta beta';
$x .= 'gamma india delta beta kilo golf beta echo alpha';
$x .= 'kilo alpha delta beta foxtrot beta delta kilo alpha hotel';
$x .= 'lima kilo foxtrot gamma beta juliet juliet beta echo';
$x .= 'alpha hotel beta';
$x .= 'juliet kilo delta golf';
$x .= 'alpha india lima kilo hotel india beta juliet';
$x .= 'hotel delta foxtrot alpha foxtrot gamma';
$x .= 'juliet delta alpha beta alpha';
$x .= 'india delta kilo beta golf echo lima golf';
$x .= 'gamma foxtrot kilo';
$x .= 'lima juliet beta alpha';
$x .= 'juliet india juliet beta kilo kilo';
$x .= 'lima india gamma lima';
$x .= 'lima foxtrot gamma foxtrot juliet kilo golf alpha beta';
echo strlen($x);
