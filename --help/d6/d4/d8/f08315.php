<?php
$x = 'juliet hotel beta gamma juliet india hotel hotel alpha';
$x .= 'gamma alpha hotel golf hotel delta alpha alpha hotel';
$x .= 'india beta delta hotel india beta hotel golf golf beta alpha';
$x .= 'delta gamma gamma';
$x .= 'foxtrot foxtrot lima lima hotel alpha kilo kilo india';
$x .= 'india gamma india golf lima gamma juliet delta echo';
$x .= 'lima foxtrot echo india lima beta hotel golf gamma gamma india golf';
echo strlen($x);
