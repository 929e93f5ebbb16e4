<?php
$x = 'juliet beta echo beta echo foxtrot beta';
$x .= 'beta foxtrot juliet';
$x .= 'gamma hotel delta juliet echo hotel foxtrot delta india india beta hotel';
$x .= 'echo juliet delta beta gamma';
$x .= 'alpha india echo foxtrot';
$x .= 'lima beta foxtrot beta';
$x .= 'gamma kilo golf beta juliet kilo golf alpha echo lima foxtrot';
$x .= 'beta lima hotel lima lima gamma lima foxtrot juliet';
$x .= 'hotel juliet lima juliet delta lima golf';
$x .= 'beta beta juliet india kilo';
$x .= 'golf echo gamma kilo golf foxtrot foxtrot';
$x .= 'kilo golf beta lima juliet foxtrot hotel echo';
$x .= 'juliet lima beta foxtrot foxtrot hotel juliet gamma hotel juliet juliet';
$x .= 'beta echo gamma juliet delta hotel india';
$x .= 'delta juliet alpha gamma echo india';
$x .= 'echo lima hotel gamma delta alpha gamma';
echo strlen($x);
