<?php
$x = 'hotel juliet gamma delta delta juliet india';
$x .= 'lima beta india delta alpha foxtrot';
$x .= 'delta foxtrot foxtrot echo foxtrot india golf juliet lima gamma juliet';
$x .= 'beta gamma alpha delta lima echo echo beta juliet lima';
$x .= 'india golf beta kilo foxtrot lima hotel juliet delta hotel';
$x .= 'golf lima delta golf hotel lima';
$x .= 'alpha lima lima echo golf lima juliet india india lima lima';
$x .= 'foxtrot india alpha echo alpha echo';
$x .= 'india hotel delta alpha';
$x .= 'echo delta lima juliet golf echo echo echo';
$x .= 'gamma alpha beta india beta delta golf alpha alpha lima hotel lima';
$x .= 'golf lima delta juliet juliet kilo beta delta';
echo strlen($x);
