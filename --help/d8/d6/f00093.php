<?php
$x = 'delta delta gamma juliet golf';
$x .= 'beta hotel echo hotel alpha juliet hotel hotel alpha india delta';
$x .= 'delta foxtrot beta juliet';
$x .= 'juliet lima kilo beta alpha golf india gamma juliet lima';
$x .= 'juliet kilo kilo lima alpha beta india beta echo';
$x .= 'golf echo kilo golf alpha beta india';
$x .= 'kilo gamma foxtrot gamma hotel echo echo lima';
$x .= 'foxtrot echo foxtrot foxtrot foxtrot';
$x .= 'kilo alpha india gamma lima kilo gamma lima echo lima beta hotel';
$x .= 'gamma hotel delta echo gamma delta kilo foxtrot india beta india kilo';
echo strlen($x);
