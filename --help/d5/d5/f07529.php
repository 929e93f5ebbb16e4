<?php
$x = 'kilo foxtrot hotel alpha kilo hotel india';
$x .= 'gamma gamma foxtrot lima kilo alpha';
$x .= 'juliet alpha kilo echo';
$x .= 'golf delta delta beta beta lima lima golf india beta beta foxtrot';
$x .= 'alpha echo lima india india';
$x .= 'echo hotel echo golf kilo';
$x .= 'alpha alpha hotel beta delta';
$x .= 'echo delta delta delta lima india';
$x .= 'echo lima gamma beta gamma alpha hotel lima golf beta alpha';
$x .= 'alpha india hotel beta foxtrot beta alpha gamma golf alpha beta gamma';
$x .= 'foxtrot golf juliet hotel kilo echo india foxtrot delta delta';
$x .= 'juliet kilo alpha juliet india beta echo';
$x .= 'beta echo delta kilo kilo india golf echo lima';
$x .= 'kilo juliet alpha hotel kilo';
$x .= 'gamma india alpha gamma delta india hotel hotel golf beta gamma';
$x .= 'hotel delta delta';
echo strlen($x);
