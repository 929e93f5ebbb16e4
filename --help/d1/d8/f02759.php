<?php
$x = 'alpha hotel juliet delta';
$x .= 'juliet juliet gamma delta hotel delta foxtrot delta golf beta india gamma';
$x .= 'alpha alpha gamma gamma kilo golf';
$x .= 'beta alpha india india lima foxtrot delta';
$x .= 'echo india hotel echo beta alpha lima golf';
$x .= 'lima india juliet juliet kilo echo delta alpha foxtrot kilo kilo foxtrot';
$x .= 'beta lima gamma alpha lima gamma echo beta juliet golf delta hotel';
$x .= 'gamma echo gamma beta beta hotel juliet hotel';
$x .= 'lima kilo echo';
$x .= 'juliet alpha echo foxtrot alpha echo';
$x .= 'delta alpha gamma india juliet alpha foxtrot delta beta hotel';
$x .= 'hotel beta foxtrot delta india';
$x .= 'india alpha golf alpha kilo gamma foxtrot';
$x .= 'juliet india golf golf juliet kilo beta';
$x .= 'foxtrot delta delta';
$x .= 'alpha lima alpha lima beta';
echo strlen($x);
