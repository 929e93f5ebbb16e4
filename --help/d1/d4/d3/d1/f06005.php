<?php
$x = 'juliet gamma golf echo';
$x .= 'beta hotel alpha delta hotel';
$x .= 'lima hotel echo foxtrot beta gamma delta delta gamma juliet delta india';
$x .= 'foxtrot lima golf golf lima';
$x .= 'delta lima juliet hotel foxtrot delta foxtrot hotel juliet alpha';
$x .= 'delta alpha foxtrot hotel hotel delta alpha lima golf lima alpha';
$x .= 'gamma gamma gamma alpha india foxtrot hotel india kilo juliet hotel india';
$x .= 'beta beta golf alpha golf india alpha delta foxtrot beta echo delta';
$x .= 'beta alpha lima india foxtrot india juliet alpha';
$x .= 'gamma india echo hotel gamma india delta kilo echo juliet delta kilo';
$x .= 'india beta delta alpha echo delta foxtrot delta hotel juliet juliet india';
$x .= 'delta alpha lima delta juliet delta delta alpha beta echo';
$x .= 'beta lima hotel delta echo';
$x .= 'golf beta hotel india kilo india hotel hotel kilo kilo beta delta';
echo strlen($x);
