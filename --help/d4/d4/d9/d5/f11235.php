<?php
$x = 'alpha gamma hotel alpha';
$x .= 'lima kilo india lima india juliet kilo juliet india gamma';
$x .= 'kilo golf lima golf beta kilo echo echo';
$x .= 'golf india beta kilo foxtrot';
$x .= 'echo india echo kilo kilo gamma gamma echo';
$x .= 'golf gamma kilo golf';
$x .= 'echo lima lima';
$x .= 'india echo golf beta';
$x .= 'india alpha india beta gamma lima hotel beta echo golf';
$x .= 'lima gamma kilo kilo alpha hotel';
$x .= 'beta foxtrot foxtrot hotel beta echo alpha delta juliet hotel';
echo strlen($x);
