<?php
$x = 'beta kilo delta alpha delta alpha';
$x .= 'foxtrot beta golf delta';
$x .= 'echo alpha lima foxtrot kilo gamma foxtrot';
$x .= 'gamma hotel beta beta lima kilo hotel foxtrot echo beta';
$x .= 'foxtrot delta lima kilo beta foxtrot juliet gamma kilo';
$x .= 'echo india india india alpha india';
$x .= 'kilo hotel alpha india';
$x .= 'gamma foxtrot india lima';
$x .= 'golf india juliet hotel lima foxtrot beta hotel gamma delta juliet delta';
$x .= 'juliet lima beta echo echo';
$x .= 'golf echo india india alpha echo delta lima delta gamma beta';
$x .= 'india alpha delta delta juliet india';
$x .= 'delta juliet india';
$x .= 'juliet echo lima gamma golf beta beta lima echo foxtrot';
$x .= 'golf lima juliet lima foxtrot echo delta lima alpha beta echo alpha';
$x .= 'alpha hotel delta kilo kilo gamma juliet';
$x .= 'kilo foxtrot lima beta kilo india';
echo strlen($x);
