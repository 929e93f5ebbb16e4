<?php
$x = 'gamma echo kilo gamma india';
$x .= 'india beta delta echo foxtrot beta foxtrot hotel delta beta';
$x .= 'juliet golf lima';
$x .= 'india juliet alpha lima lima lima';
$x .= 'foxtrot gamma india';
$x .= 'beta india alpha hotel kilo foxtrot lima foxtrot kilo';
$x .= 'kilo juliet alpha beta hotel golf delta';
$x .= 'kilo hotel foxtrot foxtrot';
$x .= 'juliet hotel lima hotel kilo juliet juliet gamma alpha delta echo beta';
$x .= 'beta gamma foxtrot india hotel alpha lima india juliet juliet juliet golf';
$x .= 'india echo beta foxtrot delta kilo foxtrot gamma india';
$x .= 'delta gamma hotel foxtrot golf india juliet';
$x .= 'gamma alpha juliet delta juliet';
$x .= 'foxtrot lima lima lima beta juliet beta alpha hotel india hotel alpha';
$x .= 'echo golf lima';
echo strlen($x);
