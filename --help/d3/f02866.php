<?php
$x = 'lima golf golf delta gamma delta';
$x .= 'kilo hotel delta juliet';
$x .= 'gamma juliet delta hotel kilo juliet delta hotel hotel echo delta';
$x .= 'alpha foxtrot juliet india beta india gamma india delta gamma juliet golf';
$x .= 'gamma golf delta alpha echo echo beta';
$x .= 'hotel lima golf juliet echo hotel delta lima lima';
$x .= 'beta delta lima';
echo strlen($x);
