<?php
$x = 'lima beta beta gamma beta echo';
$x .= 'echo golf alpha lima foxtrot golf hotel lima golf beta kilo';
$x .= 'alpha lima echo beta echo kilo';
$x .= 'delta delta alpha juliet gamma golf gamma kilo lima';
$x .= 'kilo india kilo foxtrot hotel beta golf alpha beta lima juliet alpha';
$x .= 'alpha india delta gamma delta india';
$x .= 'golf delta india hotel delta foxtrot echo';
$x .= 'delta juliet echo golf';
$x .= 'echo golf beta gamma';
$x .= 'lima gamma lima beta delta kilo gamma gamma golf foxtrot';
$x .= 'lima delta hotel golf india alpha';
echo strlen($x);
