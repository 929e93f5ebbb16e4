<?php
$x = 'golf juliet juliet beta foxtrot';
$x .= 'alpha foxtrot golf juliet gamma delta hotel golf echo alpha';
$x .= 'delta lima lima golf hotel foxtrot juliet';
$x .= 'echo foxtrot delta golf';
$x .= 'delta golf lima beta beta golf';
$x .= 'foxtrot hotel delta gamma beta alpha beta echo juliet';
$x .= 'alpha alpha delta hotel beta hotel beta alpha golf kilo';
$x .= 'echo echo alpha gamma echo kilo india kilo lima kilo beta';
echo strlen($x);
