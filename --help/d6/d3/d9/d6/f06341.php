<?php
$x = 'golf foxtrot echo echo beta foxtrot foxtrot gamma hotel lima';
$x .= 'kilo beta alpha alpha india hotel delta juliet delta gamma foxtrot';
$x .= 'echo alpha lima alpha hotel golf';
$x .= 'beta kilo kilo';
$x .= 'echo hotel gamma beta india lima kilo juliet echo delta golf';
$x .= 'delta hotel lima kilo india kilo hotel';
echo strlen($x);
