<?php
$x = 'foxtrot india juliet foxtrot india india hotel delta juliet alpha foxtrot';
$x .= 'delta beta lima hotel gamma juliet kilo';
$x .= 'india alpha lima golf';
$x .= 'india kilo juliet juliet india delta';
$x .= 'lima juliet india juliet lima india india beta lima';
$x .= 'alpha alpha foxtrot golf alpha kilo lima hotel kilo';
$x .= 'gamma alpha kilo golf hotel golf hotel alpha gamma india foxtrot';
$x .= 'echo lima kilo';
$x .= 'kilo gamma alpha';
$x .= 'foxtrot hotel india echo golf juliet beta juliet alpha';
$x .= 'hotel lima juliet echo alpha beta';
$x .= 'juliet kilo lima echo alpha';
$x .= 'juliet gamma delta';
$x .= 'lima hotel golf juliet alpha lima foxtrot foxtrot alpha lima hotel';
$x .= 'hotel india delta india foxtrot delta echo hotel india foxtrot';
$x .= 'india beta lima gamma foxtrot gamma';
echo strlen($x);
