<?php
$x = 'gamma echo gamma golf';
$x .= 'lima beta delta lima beta hotel alpha';
$x .= 'lima golf foxtrot foxtrot lima hotel india hotel india beta';
$x .= 'juliet delta echo delta';
$x .= 'foxtrot beta echo delta foxtrot delta';
$x .= 'gamma alpha alpha alpha lima hotel delta golf kilo';
$x .= 'golf lima hotel kilo gamma golf juliet kilo foxtrot';
$x .= 'gamma echo india alpha golf';
$x .= 'hotel foxtrot foxtrot';
$x .= 'india india golf india hotel';
$x .= 'hotel juliet gamma echo hotel';
$x .= 'india beta alpha';
$x .= 'echo gamma alpha gamma juliet beta alpha gamma gamma foxtrot india juliet';
echo strlen($x);
