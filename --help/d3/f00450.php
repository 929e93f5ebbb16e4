<?php
$x = 'lima hotel golf golf gamma golf echo gamma golf alpha echo';
$x .= 'juliet kilo lima beta lima lima delta gamma';
$x .= 'kilo delta india kilo india juliet foxtrot';
$x .= 'golf alpha kilo echo foxtrot foxtrot kilo juliet beta delta';
$x .= 'hotel india delta beta beta hotel golf beta juliet india';
$x .= 'juliet delta lima beta foxtrot hotel kilo lima juliet hotel echo';
$x .= 'echo india kilo echo delta beta';
$x .= 'alpha delta juliet lima hotel kilo gamma lima india hotel beta';
$x .= 'hotel india golf lima golf gamma gamma';
$x .= 'kilo gamma kilo alpha foxtrot golf delta hotel golf beta delta';
$x .= 'golf alpha india gamma hotel delta hotel delta lima lima';
echo strlen($x);
