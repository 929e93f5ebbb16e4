<?php
$x = 'india echo kilo kilo';
$x .= 'juliet alpha juliet echo';
$x .= 'india india foxtrot alpha india gamma beta foxtrot beta kilo kilo india';
$x .= 'delta beta juliet lima echo lima';
$x .= 'beta kilo echo alpha lima delta india kilo alpha';
$x .= 'alpha lima hotel beta delta';
$x .= 'hotel delta kilo';
$x .= 'golf kilo kilo foxtrot';
$x .= 'echo juliet hotel gamma echo kilo golf echo hotel alpha golf';
$x .= 'foxtrot golf beta';
$x .= 'echo foxtrot beta delta beta lima echo golf gamma beta beta';
$x .= 'india gamma gamma kilo';
$x .= 'kilo hotel echo echo';
$x .= 'foxtrot echo foxtrot lima delta delta';
$x .= 'beta india hotel echo hotel golf lima foxtrot beta alpha';
$x .= 'delta foxtrot beta foxtrot india alpha beta beta';
$x .= 'juliet foxtrot gamma gamma';
echo strlen($x);
