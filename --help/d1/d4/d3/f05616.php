<?php
$x = 'delta beta india foxtrot beta beta kilo echo echo';
$x .= 'golf kilo lima india india alpha delta foxtrot kilo';
$x .= 'hotel delta india foxtrot india kilo';
$x .= 'alpha foxtrot hotel beta alpha beta lima';
$x .= 'kilo beta beta foxtrot echo gamma kilo';
$x .= 'echo beta gamma kilo golf delta foxtrot hotel india echo juliet';
$x .= 'golf juliet delta hotel golf';
$x .= 'hotel india kilo';
$x .= 'gamma foxtrot gamma india';
$x .= 'echo juliet echo golf kilo';
$x .= 'juliet golf foxtrot echo hotel golf foxtrot lima golf india';
$x .= 'foxtrot alpha gamma delta hotel kilo india india beta india delta';
$x .= 'juliet hotel gamma india hotel golf hotel india';
echo strlen($x);
