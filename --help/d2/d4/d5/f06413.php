<?php
$x = 'alpha lima alpha hotel echo golf golf kilo beta';
$x .= 'alpha foxtrot beta';
$x .= 'golf gamma kilo beta golf kilo';
$x .= 'beta india juliet juliet india kilo juliet hotel india';
$x .= 'gamma hotel delta beta alpha hotel lima india beta hotel delta india';
echo strlen($x);
