<?php
$x = 'echo golf delta foxtrot kilo india golf beta beta foxtrot golf';
$x .= 'gamma echo gamma juliet kilo kilo kilo delta delta';
$x .= 'india echo echo beta delta juliet india juliet kilo hotel delta juliet';
$x .= 'lima alpha hotel';
$x .= 'hotel echo india delta delta alpha alpha alpha';
$x .= 'gamma beta echo echo golf india';
$x .= 'gamma delta lima alpha hotel beta';
$x .= 'beta juliet hotel golf golf lima lima golf lima kilo';
$x .= 'golf foxtrot hotel delta lima beta juliet india';
$x .= 'india india juliet';
$x .= 'foxtrot alpha lima gamma alpha golf foxtrot beta';
echo strlen($x);
