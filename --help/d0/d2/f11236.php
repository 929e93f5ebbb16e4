<?php
$x = 'delta juliet echo beta kilo juliet gamma gamma delta lima beta foxtrot';
$x .= 'gamma alpha beta foxtrot alpha delta gamma lima';
$x .= 'hotel echo gamma delta echo golf';
$x .= 'juliet kilo lima echo alpha echo foxtrot foxtrot';
$x .= 'juliet juliet hotel foxtrot beta kilo beta';
$x .= 'beta lima juliet gamma beta hotel delta india foxtrot';
$x .= 'hotel alpha alpha golf delta kilo beta india beta';
$x .= 'echo alpha india golf foxtrot beta delta';
$x .= 'hotel juliet delta gamma delta alpha beta';
$x .= 'juliet gamma golf gamma golf foxtrot kilo kilo juliet juliet';
$x .= 'alpha lima delta golf delta kilo delta kilo india juliet gamma lima';
$x .= 'beta echo india alpha foxtrot';
$x .= 'delta india echo lima';
$x .= 'lima hotel india beta beta golf foxtrot alpha';
$x .= 'echo golf golf golf foxtrot gamma gamma golf';
$x .= 'kilo kilo gamma juliet echo golf alpha india echo beta delta kilo';
echo strlen($x);
