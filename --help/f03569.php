<?php
$x = 'kilo foxtrot lima foxtrot hotel lima juliet';
$x .= 'beta delta delta delta beta juliet';
$x .= 'beta echo india beta lima hotel golf alpha india lima delta delta';
$x .= 'golf golf kilo hotel gamma lima';
$x .= 'golf juliet gamma gamma echo kilo golf hotel lima golf golf india';
$x .= 'lima delta lima echo hotel golf alpha golf delta delta india alpha';
$x .= 'alpha foxtrot beta foxtrot delta juliet';
$x .= 'gamma delta beta lima';
$x .= 'hotel delta india echo golf beta golf hotel delta';
$x .= 'alpha kilo gamma hotel echo lima echo';
$x .= 'beta india delta juliet india foxtrot lima kilo';
echo strlen($x);
