<?php
$x = 'golf golf kilo beta hotel gamma beta hotel beta';
$x .= 'india kilo kilo';
$x .= 'alpha gamma hotel alpha kilo echo kilo beta';
$x .= 'juliet hotel india beta';
$x .= 'lima hotel echo juliet echo';
$x .= 'hotel beta beta lima delta juliet alpha delta juliet juliet';
$x .= 'echo juliet hotel india golf echo golf echo alpha echo';
$x .= 'golf echo kilo juliet kilo beta hotel echo gamma alpha';
$x .= 'echo hotel lima golf';
$x .= 'alpha delta beta';
$x .= 'alpha lima hotel beta lima alpha lima lima delta';
$x .= 'juliet golf foxtrot foxtrot kilo';
$x .= 'juliet india alpha alpha echo hotel hotel gamma hotel delta golf alpha';
$x .= 'juliet gamma beta';
$x .= 'foxtrot gamma golf beta juliet gamma india echo gamma juliet kilo';
$x .= 'echo delta gamma foxtrot echo echo';
$x .= 'delta beta alpha hotel alpha alpha hotel delta india golf echo';
echo strlen($x);
