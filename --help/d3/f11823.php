<?php
$x = 'hotel echo hotel alpha gamma gamma';
$x .= 'juliet india hotel delta delta delta india kilo hotel beta foxtrot india';
$x .= 'foxtrot beta delta alpha juliet lima foxtrot echo';
$x .= 'beta lima gamma';
$x .= 'foxtrot kilo golf echo india delta golf juliet kilo alpha india hotel';
$x .= 'hotel lima foxtrot juliet';
$x .= 'echo echo gamma foxtrot foxtrot gamma foxtrot delta gamma alpha kilo';
$x .= 'hotel alpha foxtrot';
$x .= 'lima alpha alpha juliet';
$x .= 'gamma delta hotel india gamma gamma lima golf';
$x .= 'echo delta hotel alpha foxtrot golf';
$x .= 'lima alpha golf echo golf alpha india hotel kilo';
$x .= 'alpha kilo echo delta kilo gamma india india india india alpha';
echo strlen($x);
