<?php
$x = 'gamma foxtrot gamma hotel hotel beta foxtrot hotel hotel juliet kilo alpha';
$x .= 'foxtrot beta foxtrot';
$x .= 'gamma hotel hotel india juliet delta echo lima lima';
$x .= 'gamma foxtrot foxtrot alpha hotel kilo';
$x .= 'alpha alpha gamma alpha beta hotel delta gamma alpha hotel';
$x .= 'india gamma juliet echo golf alpha lima delta gamma alpha';
$x .= 'kilo juliet gamma alpha delta india india alpha hotel';
$x .= 'delta echo juliet lima echo beta echo';
echo strlen($x);
