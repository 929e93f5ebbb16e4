<?php
$x = 'gamma alpha delta echo echo';
$x .= 'lima golf lima echo echo hotel delta delta juliet juliet';
$x .= 'alpha gamma lima juliet juliet lima alpha golf kilo golf';
$x .= 'foxtrot beta delta hotel alpha hotel delta beta';
$x .= 'india alpha hotel foxtrot foxtrot foxtrot india echo foxtrot echo juliet';
$x .= 'gamma kilo juliet india india echo gamma echo gamma delta lima';
$x .= 'alpha foxtrot delta juliet';
$x .= 'gamma kilo delta hotel hotel juliet foxtrot india foxtrot';
$x .= 'kilo gamma juliet delta lima juliet kilo india echo foxtrot golf';
$x .= 'golf lima lima delta';
$x .= 'india india gamma india delta gamma india foxtrot';
$x .= 'delta alpha alpha foxtrot india hotel gamma delta golf echo foxtrot';
echo strlen($x);
