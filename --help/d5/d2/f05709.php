<?php
$x = 'beta lima juliet hotel india gamma golf kilo';
$x .= 'foxtrot lima echo foxtrot hotel alpha beta golf gamma lima';
$x .= 'india alpha juliet delta delta gamma hotel juliet';
$x .= 'hotel delta india alpha alpha foxtrot golf kilo juliet';
$x .= 'beta foxtrot juliet india juliet alpha juliet lima juliet alpha hotel';
$x .= 'beta golf juliet gamma hotel echo golf alpha gamma lima';
$x .= 'gamma lima beta alpha delta juliet beta alpha lima kilo';
$x .= 'india india golf gamma golf juliet';
$x .= 'echo gamma alpha delta india';
echo strlen($x);
