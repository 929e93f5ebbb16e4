<?php
$x = 'india echo hotel india golf kilo';
$x .= 'beta hotel lima juliet foxtrot foxtrot kilo gamma echo gamma alpha';
$x .= 'echo hotel kilo';
$x .= 'echo gamma hotel delta';
echo strlen($x);
