<?php
$x = 'india lima lima lima gamma golf kilo';
$x .= 'delta gamma gamma juliet golf';
$x .= 'alpha hotel gamma hotel gamma beta golf echo india';
$x .= 'lima beta hotel delta beta beta kilo kilo beta lima gamma lima';
$x .= 'golf alpha delta golf foxtrot echo lima echo gamma beta india';
$x .= 'beta kilo golf';
$x .= 'hotel india delta lima echo foxtrot golf lima lima alpha';
$x .= 'golf golf golf delta lima kilo beta golf';
echo strlen($x);
