<?php
$x = 'alpha juliet kilo';
$x .= 'foxtrot india lima juliet hotel kilo kilo alpha';
$x .= 'gamma gamma golf alpha lima juliet kilo';
$x .= 'hotel juliet hotel beta gamma india';
$x .= 'lima kilo india';
$x .= 'beta echo alpha golf golf lima foxtrot foxtrot beta foxtrot juliet delta';
$x .= 'beta juliet hotel kilo juliet juliet';
$x .= 'delta golf golf lima golf gamma delta alpha foxtrot beta golf';
$x .= 'kilo gamma india alpha hotel kilo golf';
$x .= 'beta gamma golf india lima';
$x .= 'alpha alpha gamma juliet echo juliet';
$x .= 'alpha hotel echo india lima';
$x .= 'india foxtrot india juliet echo delta alpha lima india gamma juliet beta';
$x .= 'echo gamma delta';
$x .= 'echo juliet echo hotel foxtrot hotel delta hotel';
echo strlen($x);
