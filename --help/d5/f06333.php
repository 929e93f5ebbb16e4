<?php
$x = 'echo alpha delta golf juliet hotel kilo beta delta';
$x .= 'delta lima beta juliet echo alpha alpha juliet gamma delta gamma foxtrot';
$x .= 'india alpha echo echo beta golf';
$x .= 'golf beta echo lima lima echo golf beta';
$x .= 'gamma foxtrot delta beta lima';
$x .= 'alpha foxtrot delta';
$x .= 'lima echo echo gamma india foxtrot';
$x .= 'delta india echo kilo golf alpha india alpha juliet echo';
$x .= 'juliet juliet alpha beta gamma alpha india';
$x .= 'gamma beta alpha kilo lima echo alpha lima india golf beta';
$x .= 'foxtrot echo delta juliet hotel golf beta india lima juliet hotel';
$x .= 'delta alpha delta hotel golf golf india beta foxtrot delta';
$x .= 'kilo india hotel delta juliet echo delta gamma delta india juliet beta';
$x .= 'kilo hotel alpha';
$x .= 'kilo gamma beta beta lima gamma';
echo strlen($x);
