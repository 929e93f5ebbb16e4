<?php
$x = 'echo india gamma beta echo';
$x .= 'golf india hotel gamma delta hotel golf lima kilo echo delta';
$x .= 'hotel beta hotel gamma lima foxtrot delta alpha india';
$x .= 'golf lima hotel';
$x .= 'gamma beta juliet delta gamma alpha beta india alpha';
$x .= 'india juliet golf india lima foxtrot kilo juliet lima';
$x .= 'lima lima echo echo gamma india gamma foxtrot';
$x .= 'kilo beta juliet foxtrot juliet beta beta alpha alpha';
$x .= 'beta juliet foxtrot hotel beta gamma gamma juliet alpha';
$x .= 'golf golf gamma foxtrot';
$x .= 'golf echo beta juliet alpha gamma alpha hotel golf';
$x .= 'alpha kilo india lima';
$x .= 'india kilo alpha echo hotel india kilo beta kilo gamma';
$x .= 'golf alpha beta juliet lima echo delta hotel delta juliet kilo kilo';
$x .= 'alpha delta kilo juliet';
echo strlen($x);
