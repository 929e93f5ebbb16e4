<?php
$x = 'juliet foxtrot golf delta echo india alpha';
$x .= 'lima echo gamma';
$x .= 'india beta echo india kilo india india foxtrot lima alpha';
$x .= 'alpha india hotel lima beta beta beta alpha lima kilo hotel';
$x .= 'golf beta echo golf juliet gamma echo echo gamma alpha';
$x .= 'foxtrot foxtrot juliet lima beta gamma echo golf';
$x .= 'delta echo kilo hotel juliet';
$x .= 'hotel gamma echo india beta echo hotel foxtrot lima echo alpha';
$x .= 'delta kilo beta foxtrot gamma beta';
$x .= 'delta india foxtrot golf echo alpha delta gamma alpha kilo';
$x .= 'golf hotel beta';
$x .= 'kilo kilo golf delta beta delta delta lima foxtrot beta alpha juliet';
$x .= 'echo alpha foxtrot lima echo lima foxtrot';
$x .= 'kilo alpha hotel beta lima';
$x .= 'hotel beta foxtrot hotel delta kilo hotel kilo india';
echo strlen($x);
