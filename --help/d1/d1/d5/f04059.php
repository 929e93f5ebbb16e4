<?php
$x = 'foxtrot delta juliet lima kilo echo lima lima delta alpha kilo';
$x .= 'juliet juliet alpha alpha foxtrot beta gamma juliet lima delta';
$x .= 'lima lima alpha india hotel gamma';
$x .= 'juliet beta india india golf delta delta lima juliet';
$x .= 'india hotel beta delta delta';
$x .= 'hotel kilo juliet beta gamma juliet delta gamma delta kilo';
$x .= 'foxtrot alpha golf hotel echo delta foxtrot beta';
$x .= 'echo foxtrot hotel';
$x .= 'alpha gamma alpha gamma kilo beta';
$x .= 'hotel india juliet india kilo lima gamma juliet';
$x .= 'india echo foxtrot hotel foxtrot gamma lima india kilo kilo golf hotel';
$x .= 'hotel delta hotel india kilo';
$x .= 'foxtrot lima golf kilo delta juliet gamma echo delta india golf';
$x .= 'hotel echo delta juliet hotel beta golf lima echo golf india';
$x .= 'golf delta lima delta hotel echo gamma india echo hotel echo gamma';
$x .= 'gamma echo beta kilo kilo';
$x .= 'juliet foxtrot india kilo juliet';
echo strlen($x);
