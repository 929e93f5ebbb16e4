<?php
$x = 'beta alpha hotel';
$x .= 'golf lima kilo beta foxtrot juliet beta';
$x .= 'kilo hotel delta foxtrot india';
$x .= 'kilo india kilo juliet echo beta echo delta echo';
$x .= 'kilo india hotel kilo';
$x .= 'golf foxtrot juliet india golf';
echo strlen($x);
