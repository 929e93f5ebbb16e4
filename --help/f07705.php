<?php
$x = 'lima gamma echo india echo golf echo echo alpha';
$x .= 'gamma kilo beta';
$x .= 'kilo kilo beta lima india juliet golf';
$x .= 'lima gamma delta delta';
$x .= 'alpha echo gamma juliet lima lima beta gamma beta gamma';
$x .= 'kilo hotel delta beta';
$x .= 'juliet hotel gamma beta lima lima golf foxtrot beta lima beta';
$x .= 'india hotel alpha delta gamma beta alpha beta juliet gamma';
$x .= 'kilo lima kilo delta foxtrot golf foxtrot golf gamma kilo hotel kilo';
$x .= 'hotel juliet delta foxtrot kilo gamma golf delta';
$x .= 'golf golf lima golf india hotel beta delta lima beta';
$x .= 'golf beta golf juliet lima golf india gamma gamma';
$x .= 'echo echo hotel';
$x .= 'echo juliet delta juliet india gamma delta';
$x .= 'hotel echo india juliet lima lima golf';
echo strlen($x);
