<?php
$x = 'juliet gamma lima india golf delta juliet echo hotel alpha kilo';
$x .= 'juliet delta alpha juliet lima kilo kilo gamma lima echo juliet kilo';
$x .= 'golf foxtrot alpha foxtrot lima echo golf foxtrot gamma';
$x .= 'lima india echo delta gamma juliet echo gamma';
$x .= 'alpha juliet alpha alpha alpha echo alpha';
$x .= 'delta india alpha juliet gamma alpha';
$x .= 'alpha kilo india gamma india juliet beta kilo';
$x .= 'india foxtrot beta delta echo';
$x .= 'hotel alpha beta lima foxtrot gamma delta';
echo strlen($x);
