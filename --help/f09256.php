<?php
$x = 'echo alpha india beta delta foxtrot foxtrot';
$x .= 'juliet delta juliet gamma beta hotel';
$x .= 'gamma echo india kilo';
$x .= 'delta alpha kilo kilo india golf kilo alpha';
$x .= 'hotel delta juliet alpha alpha juliet beta delta lima hotel hotel';
$x .= 'delta echo beta india foxtrot lima';
$x .= 'beta beta india golf beta echo kilo delta india delta lima beta';
$x .= 'kilo delta india delta echo echo kilo kilo kilo india';
$x .= 'alpha hotel gamma kilo india echo';
$x .= 'delta gamma lima echo hotel delta kilo hotel kilo';
$x .= 'alpha india alpha hotel golf alpha';
$x .= 'juliet golf beta';
echo strlen($x);
