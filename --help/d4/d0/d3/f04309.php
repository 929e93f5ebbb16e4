<?php
$x = 'india gamma kilo kilo echo echo delta juliet kilo';
$x .= 'alpha echo lima echo hotel foxtrot hotel kilo kilo juliet delta juliet';
$x .= 'foxtrot juliet golf hotel foxtrot lima hotel india juliet beta';
$x .= 'echo hotel gamma';
$x .= 'beta alpha foxtrot india lima juliet juliet alpha beta juliet alpha lima';
$x .= 'kilo hotel delta india gamma kilo hotel';
$x .= 'foxtrot lima echo';
$x .= 'delta golf echo india foxtrot';
$x .= 'echo gamma hotel kilo juliet echo hotel gamma alpha';
$x .= 'beta delta india echo hotel lima';
$x .= 'echo alpha india echo alpha hotel alpha';
$x .= 'echo alpha foxtrot gamma kilo golf alpha echo india kilo alpha juliet';
$x .= 'alpha lima hotel juliet';
echo strlen($x);
