<?php
$x = 'beta beta echo juliet juliet';
$x .= 'lima kilo beta lima india juliet juliet india foxtrot echo alpha';
$x .= 'hotel delta gamma hotel alpha india golf lima beta alpha india hotel';
$x .= 'echo gamma kilo echo foxtrot india hotel golf juliet';
$x .= 'delta hotel hotel india gamma juliet juliet hotel alpha';
$x .= 'kilo juliet gamma alpha beta beta alpha';
$x .= 'echo kilo echo kilo';
$x .= 'foxtrot kilo india golf india delta foxtrot gamma golf foxtrot';
$x .= 'juliet gamma gamma foxtrot kilo hotel';
$x .= 'lima gamma golf gamma';
$x .= 'delta lima lima echo gamma lima lima delta';
echo strlen($x);
