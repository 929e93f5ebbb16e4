<?php
$x = 'golf hotel delta';
$x .= 'lima kilo delta juliet';
$x .= 'echo echo gamma kilo';
$x .= 'kilo foxtrot alpha alpha hotel echo alpha foxtrot beta';
$x .= 'india hotel echo alpha gamma hotel foxtrot';
$x .= 'hotel hotel kilo foxtrot gamma alpha lima echo kilo';
echo strlen($x);
