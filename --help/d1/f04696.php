<?php
$x = 'hotel delta beta golf echo gamma delta echo foxtrot';
$x .= 'echo juliet india gamma delta hotel';
$x .= 'alpha golf delta gamma echo delta india';
$x .= 'lima alpha foxtrot alpha echo foxtrot beta juliet golf';
$x .= 'beta golf golf gamma echo lima delta beta juliet kilo hotel delta';
$x .= 'echo hotel golf alpha foxtrot india';
$x .= 'delta gamma kilo hotel golf';
$x .= 'foxtrot india juliet alpha foxtrot foxtrot hotel echo juliet beta foxtrot';
echo strlen($x);
