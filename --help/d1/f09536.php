<?php
$x = 'hotel golf echo beta kilo kilo juliet beta kilo alpha foxtrot';
$x .= 'echo beta gamma india';
$x .= 'india golf india hotel delta hotel beta echo beta';
$x .= 'delta echo india alpha foxtrot echo golf golf foxtrot lima';
$x .= 'kilo echo kilo echo golf';
$x .= 'juliet gamma delta juliet delta lima echo golf foxtrot delta india golf';
$x .= 'lima lima kilo beta';
$x .= 'beta india foxtrot echo';
echo strlen($x);
