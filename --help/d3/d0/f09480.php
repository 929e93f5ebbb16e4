<?php
$x = 'hotel alpha hotel lima hotel india india gamma echo echo india hotel';
$x .= 'hotel juliet kilo delta juliet india golf lima';
$x .= 'india lima lima gamma';
$x .= 'hotel lima alpha kilo lima';
$x .= 'lima lima delta delta hotel delta foxtrot foxtrot alpha';
$x .= 'kilo hotel delta india india india india delta gamma alpha';
echo strlen($x);
