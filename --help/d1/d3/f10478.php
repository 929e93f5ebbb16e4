<?php
$x = 'echo golf echo';
$x .= 'kilo delta india delta beta lima beta golf india lima kilo india';
$x .= 'golf gamma alpha alpha';
$x .= 'foxtrot beta lima juliet echo delta';
$x .= 'echo beta hotel echo echo foxtrot hotel';
$x .= 'juliet golf alpha delta delta india gamma delta beta alpha';
$x .= 'hotel delta kilo india delta india';
$x .= 'gamma echo hotel lima echo delta';
$x .= 'echo golf beta echo alpha delta golf india gamma gamma juliet';
$x .= 'golf india beta lima foxtrot golf alpha alpha foxtrot india kilo';
echo strlen($x);
