<?php
$x = 'hotel foxtrot echo';
$x .= 'hotel alpha india foxtrot delta beta kilo';
$x .= 'gamma delta india juliet golf juliet';
$x .= 'echo kilo echo beta beta lima foxtrot golf';
$x .= 'india beta gamma india delta delta lima';
$x .= 'golf lima india';
$x .= 'echo gamma echo';
$x .= 'juliet delta alpha india alpha juliet kilo juliet';
$x .= 'delta beta beta lima juliet';
$x .= 'gamma alpha alpha beta juliet foxtrot foxtrot alpha';
$x .= 'alpha kilo foxtrot juliet gamma';
$x .= 'foxtrot alpha hotel delta foxtrot';
$x .= 'alpha golf alpha gamma foxtrot echo alpha beta kilo delta echo';
$x .= 'juliet gamma lima india gamma beta';
$x .= 'india beta india delta delta lima lima gamma';
$x .= 'kilo india lima alpha golf delta echo india india hotel kilo';
echo strlen($x);
