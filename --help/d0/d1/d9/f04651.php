<?php
$x = 'gamma hotel beta foxtrot hotel kilo golf echo';
$x .= 'india juliet hotel kilo alpha india lima india gamma hotel foxtrot echo';
$x .= 'kilo juliet hotel foxtrot kilo alpha juliet golf hotel';
$x .= 'kilo golf alpha beta delta gamma lima india beta';
$x .= 'lima golf delta delta echo juliet golf foxtrot echo';
$x .= 'gamma lima delta juliet alpha hotel hotel hotel delta hotel';
$x .= 'delta hotel alpha alpha golf foxtrot beta alpha gamma delta india beta';
$x .= 'delta juliet golf india juliet';
$x .= 'juliet india hotel lima';
$x .= 'delta kilo juliet kilo juliet gamma alpha lima echo lima';
$x .= 'hotel beta golf alpha hotel alpha golf lima beta';
$x .= 'golf beta india beta delta india';
echo strlen($x);
