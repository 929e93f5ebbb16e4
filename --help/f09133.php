<?php
$x = 'foxtrot lima lima echo hotel foxtrot';
$x .= 'gamma india delta echo hotel gamma delta delta';
$x .= 'juliet delta juliet beta lima';
$x .= 'golf golf hotel echo';
$x .= 'gamma foxtrot foxtrot india alpha lima delta india kilo';
$x .= 'kilo kilo gamma india alpha';
$x .= 'kilo echo delta echo gamma india hotel alpha delta kilo beta';
$x .= 'hotel juliet kilo hotel echo foxtrot golf foxtrot echo delta foxtrot delta';
$x .= 'echo golf beta';
$x .= 'echo foxtrot gamma';
$x .= 'hotel delta delta delta beta kilo';
$x .= 'beta beta juliet foxtrot echo hotel golf juliet golf';
$x .= 'alpha india golf lima';
$x .= 'kilo echo lima golf echo foxtrot juliet gamma golf foxtrot delta';
$x .= 'delta beta echo lima hotel beta gamma juliet kilo delta golf echo';
echo strlen($x);
