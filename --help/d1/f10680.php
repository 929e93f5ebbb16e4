<?php
$x = 'beta echo juliet golf hotel delta delta echo';
$x .= 'juliet echo foxtrot delta delta gamma kilo beta echo echo foxtrot india';
$x .= 'gamma alpha beta foxtrot beta alpha hotel kilo echo hotel';
$x .= 'golf hotel golf golf juliet india';
$x .= 'foxtrot kilo kilo';
$x .= 'foxtrot india gamma beta hotel kilo golf echo golf delta';
echo strlen($x);
