<?php
$x = 'echo hotel gamma juliet beta hotel golf golf juliet';
$x .= 'gamma gamma lima echo';
$x .= 'delta foxtrot kilo';
$x .= 'lima juliet gamma lima';
$x .= 'india delta golf golf kilo hotel juliet india hotel foxtrot kilo';
$x .= 'juliet kilo india echo kilo juliet golf hotel beta';
$x .= 'gamma alpha alpha india juliet gamma delta';
$x .= 'beta golf india';
$x .= 'hotel delta gamma delta foxtrot echo hotel kilo hotel delta';
echo strlen($x);
