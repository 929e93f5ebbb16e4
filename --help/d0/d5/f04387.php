<?php
$x = 'juliet lima lima golf';
$x .= 'hotel lima alpha alpha';
$x .= 'lima hotel gamma beta';
$x .= 'hotel hotel india gamma gamma delta delta golf delta india gamma';
$x .= 'kilo foxtrot hotel echo echo gamma';
$x .= 'delta juliet delta';
$x .= 'golf foxtrot india';
$x .= 'juliet beta hotel echo juliet golf';
$x .= 'foxtrot echo beta juliet gamma gamma delta echo kilo';
$x .= 'hotel delta beta hotel beta delta foxtrot foxtrot juliet india hotel';
echo strlen($x);
