<?php
$x = 'india echo foxtrot hotel alpha alpha hotel india gamma juliet india hotel';
$x .= 'delta beta hotel gamma gamma';
$x .= 'beta delta delta golf beta echo hotel juliet gamma echo';
$x .= 'echo alpha foxtrot hotel hotel india gamma alpha';
$x .= 'lima kilo lima india beta juliet';
$x .= 'golf juliet kilo hotel lima gamma hotel gamma';
$x .= 'india golf echo delta alpha alpha golf kilo juliet';
$x .= 'hotel golf echo india hotel echo alpha delta';
$x .= 'hotel beta hotel hotel hotel golf alpha echo';
$x .= 'india delta juliet alpha hotel beta foxtrot alpha hotel delta hotel';
echo strlen($x);
