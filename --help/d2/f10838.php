<?php
$x = 'foxtrot india juliet hotel delta foxtrot delta echo lima';
$x .= 'india gamma kilo kilo delta juliet hotel hotel delta echo delta';
$x .= 'golf hotel kilo kilo india';
$x .= 'delta india juliet juliet india';
$x .= 'echo hotel alpha lima lima golf alpha foxtrot beta lima';
$x .= 'delta echo kilo india echo beta delta india gamma';
$x .= 'delta india juliet lima alpha';
$x .= 'foxtrot hotel juliet beta hotel lima hotel';
$x .= 'india india juliet kilo';
$x .= 'kilo juliet hotel kilo juliet delta delta delta';
$x .= 'beta foxtrot golf alpha echo foxtrot beta alpha';
$x .= 'echo juliet foxtrot golf';
$x .= 'gamma delta foxtrot juliet lima india kilo foxtrot delta beta foxtrot';
$x .= 'india gamma foxtrot india india india kilo echo';
$x .= 'beta hotel gamma foxtrot foxtrot';
echo strlen($x);
