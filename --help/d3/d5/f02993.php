<?php
$x = 'foxtrot beta kilo hotel delta delta india gamma echo india hotel';
$x .= 'golf echo delta foxtrot golf hotel india delta';
$x .= 'hotel golf beta india juliet kilo hotel juliet golf lima hotel india';
$x .= 'india foxtrot golf echo alpha gamma beta hotel';
$x .= 'juliet lima kilo golf lima golf beta golf hotel delta beta';
$x .= 'gamma hotel delta';
$x .= 'india india foxtrot juliet golf india hotel kilo hotel';
echo strlen($x);
