<?php
$x = 'delta delta juliet india';
$x .= 'india kilo echo beta foxtrot delta beta juliet gamma alpha lima';
$x .= 'golf echo delta foxtrot india juliet golf echo foxtrot';
$x .= 'echo foxtrot beta kilo beta hotel delta';
$x .= 'alpha alpha gamma lima lima golf echo gamma beta';
$x .= 'delta foxtrot golf lima';
$x .= 'india delta juliet alpha kilo golf hotel kilo echo';
$x .= 'gamma gamma hotel juliet golf gamma alpha echo';
$x .= 'india india juliet foxtrot';
$x .= 'foxtrot india india delta echo echo kilo lima kilo beta alpha delta';
$x .= 'echo hotel lima india juliet foxtrot gamma hotel beta hotel echo golf';
$x .= 'beta foxtrot golf kilo delta echo foxtrot beta foxtrot foxtrot';
echo strlen($x);
