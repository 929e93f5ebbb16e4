<?php
$x = 'foxtrot golf alpha';
$x .= 'hotel golf foxtrot hotel echo golf alpha kilo echo alpha hotel india';
$x .= 'echo kilo hotel beta delta golf golf';
$x .= 'golf beta delta kilo lima india delta alpha beta foxtrot';
$x .= 'hotel delta gamma lima juliet lima india';
$x .= 'gamma golf echo gamma golf india';
$x .= 'kilo hotel golf lima hotel golf juliet kilo';
$x .= 'juliet alpha delta alpha golf hotel kilo';
$x .= 'alpha echo delta';
$x .= 'gamma juliet delta gamma alpha india delta juliet hotel juliet';
$x .= 'hotel beta kilo india delta foxtrot beta delta beta';
echo strlen($x);
