<?php
$x = 'foxtrot echo lima juliet delta kilo';
$x .= 'golf golf echo beta juliet alpha beta delta echo golf echo';
$x .= 'juliet alpha juliet lima gamma foxtrot gamma alpha';
$x .= 'golf kilo juliet gamma india alpha delta juliet hotel gamma golf foxtrot';
$x .= 'hotel echo beta lima gamma kilo lima lima india delta juliet';
$x .= 'golf lima juliet delta juliet india';
$x .= 'foxtrot gamma golf gamma kilo beta kilo hotel gamma golf';
$x .= 'alpha kilo hotel echo golf lima juliet alpha kilo hotel india alpha';
$x .= 'beta hotel delta';
echo strlen($x);
