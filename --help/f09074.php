<?php
$x = 'gamma lima india foxtrot echo beta';
$x .= 'delta india hotel delta kilo alpha beta delta delta juliet india beta';
$x .= 'golf beta kilo india foxtrot golf alpha lima';
$x .= 'beta hotel lima kilo lima';
$x .= 'golf juliet foxtrot gamma juliet';
$x .= 'alpha alpha kilo';
echo strlen($x);
