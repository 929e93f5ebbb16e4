<?php
$x = 'alpha gamma foxtrot lima alpha';
$x .= 'alpha juliet foxtrot beta golf gamma juliet beta india';
$x .= 'delta alpha kilo hotel alpha kilo lima golf echo';
$x .= 'echo juliet hotel echo hotel juliet juliet echo delta foxtrot';
$x .= 'alpha echo alpha echo gamma alpha hotel hotel lima juliet delta gamma';
$x .= 'juliet echo echo';
$x .= 'lima india golf delta kilo echo';
$x .= 'echo foxtrot golf alpha beta beta gamma alpha echo alpha golf golf';
$x .= 'juliet juliet india lima golf hotel foxtrot alpha';
$x .= 'juliet juliet gamma india juliet india beta kilo';
$x .= 'delta delta golf gamma lima india juliet gamma foxtrot beta juliet';
$x .= 'golf foxtrot lima';
$x .= 'india hotel delta hotel delta';
$x .= 'lima delta foxtrot delta';
echo strlen($x);
