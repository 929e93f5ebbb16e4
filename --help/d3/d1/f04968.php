<?php
$x = 'india echo beta gamma gamma juliet gamma india india beta beta golf';
$x .= 'echo kilo echo delta echo gamma golf alpha lima';
$x .= 'kilo lima golf lima kilo juliet';
$x .= 'india golf lima lima golf delta';
$x .= 'echo golf echo delta hotel beta hotel delta beta kilo delta';
$x .= 'lima kilo beta golf lima beta foxtrot juliet delta india kilo';
$x .= 'lima golf delta india foxtrot hotel golf gamma';
echo strlen($x);
