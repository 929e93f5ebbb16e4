<?php
$x = 'alpha foxtrot alpha delta foxtrot hotel delta juliet';
$x .= 'echo delta foxtrot hotel';
$x .= 'alpha hotel kilo delta alpha alpha';
$x .= 'alpha lima india golf';
$x .= 'gamma golf beta juliet india';
$x .= 'echo juliet hotel echo kilo golf lima alpha beta lima alpha';
$x .= 'foxtrot india foxtrot juliet lima india lima delta india juliet';
$x .= 'lima delta beta echo echo beta foxtrot lima lima';
$x .= 'gamma foxtrot hotel delta hotel hotel india golf alpha';
$x .= 'juliet gamma kilo foxtrot';
$x .= 'juliet lima kilo foxtrot lima foxtrot juliet';
$x .= 'foxtrot juliet delta';
$x .= 'beta hotel india gamma';
$x .= 'juliet kilo echo gamma';
$x .= 'echo juliet kilo';
$x .= 'golf lima hotel kilo kilo india hotel foxtrot hotel lima';
echo strlen($x);
