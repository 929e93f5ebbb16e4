<?php
$x = 'hotel foxtrot golf beta india juliet lima juliet juliet foxtrot echo echo';
$x .= 'beta echo lima golf golf kilo foxtrot lima';
$x .= 'golf kilo foxtrot golf alpha delta echo';
$x .= 'alpha delta foxtrot lima echo kilo kilo echo echo delta delta gamma';
$x .= 'gamma hotel india';
$x .= 'echo alpha kilo foxtrot hotel delta lima golf juliet foxtrot echo juliet';
echo strlen($x);
