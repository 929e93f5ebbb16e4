<?php
$x = 'delta beta lima beta golf gamma';
$x .= 'india golf india kilo';
$x .= 'india beta golf hotel delta foxtrot gamma echo golf delta lima kilo';
$x .= 'hotel echo kilo';
$x .= 'beta foxtrot kilo india gamma golf echo delta india delta';
$x .= 'hotel beta gamma lima beta echo alpha kilo india echo india';
$x .= 'india golf india foxtrot kilo india';
$x .= 'hotel foxtrot golf lima golf foxtrot echo';
$x .= 'echo alpha gamma hotel alpha beta';
$x .= 'echo india gamma foxtrot lima juliet kilo lima golf foxtrot hotel lima';
$x .= 'echo juliet india hotel lima lima juliet echo';
$x .= 'hotel alpha kilo lima foxtrot kilo gamma foxtrot gamma foxtrot beta echo';
$x .= 'delta kilo golf';
$x .= 'delta kilo kilo beta golf';
echo strlen($x);
