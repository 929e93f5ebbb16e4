<?php
$x = 'lima beta lima india';
$x .= 'foxtrot juliet gamma hotel golf india';
$x .= 'delta kilo golf golf foxtrot';
$x .= 'india gamma juliet beta india echo india alpha foxtrot foxtrot kilo';
$x .= 'echo delta delta india beta';
$x .= 'delta foxtrot juliet juliet lima lima echo golf kilo hotel juliet';
$x .= 'india echo beta echo foxtrot alpha echo echo beta';
$x .= 'juliet lima delta india kilo kilo echo gamma echo delta delta';
$x .= 'india kilo kilo hotel beta beta hotel lima kilo golf delta';
$x .= 'foxtrot foxtrot kilo hotel foxtrot echo india india echo foxtrot delta';
$x .= 'gamma delta alpha echo gamma';
$x .= 'golf echo hotel kilo delta india echo';
$x .= 'india delta hotel delta echo alpha lima golf';
echo strlen($x);
