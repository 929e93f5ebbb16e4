<?php
$x = 'hotel beta gamma delta golf gamma hotel';
$x .= 'juliet delta gamma foxtrot echo india beta foxtrot india hotel kilo kilo';
$x .= 'alpha delta hotel golf foxtrot echo gamma hotel';
$x .= 'hotel kilo gamma echo hotel';
$x .= 'delta beta beta';
$x .= 'golf gamma india';
$x .= 'juliet kilo lima lima echo echo delta';
$x .= 'beta lima echo beta golf foxtrot foxtrot india hotel delta lima india';
$x .= 'india delta beta gamma india juliet gamma gamma gamma';
$x .= 'hotel golf kilo foxtrot kilo lima hotel echo juliet';
$x .= 'echo juliet beta alpha gamma delta kilo lima delta';
$x .= 'delta gamma lima alpha golf gamma golf kilo kilo lima hotel';
$x .= 'beta hotel kilo echo alpha';
$x .= 'foxtrot golf alpha hotel lima';
$x .= 'juliet lima beta hotel golf';
echo strlen($x);
