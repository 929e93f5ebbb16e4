<?php
$x = 'foxtrot alpha lima delta india kilo gamma echo golf';
$x .= 'golf juliet golf delta';
$x .= 'juliet india lima juliet hotel delta echo foxtrot kilo delta echo';
$x .= 'beta beta juliet alpha india golf alpha india lima echo delta beta';
$x .= 'india echo echo gamma delta kilo lima hotel india alpha hotel';
$x .= 'beta gamma golf golf golf echo foxtrot hotel lima alpha beta kilo';
$x .= 'alpha alpha echo hotel golf alpha golf gamma india';
$x .= 'juliet delta delta beta';
$x .= 'echo hotel beta';
$x .= 'alpha echo golf alpha kilo kilo juliet gamma';
$x .= 'delta gamma beta';
$x .= 'gamma beta hotel india foxtrot delta golf echo juliet foxtrot lima';
$x .= 'lima delta echo alpha kilo juliet gamma echo';
$x .= 'alpha india juliet';
$x .= 'foxtrot golf juliet delta echo golf beta golf';
$x .= 'beta beta india lima foxtrot gamma juliet delta gamma delta';
echo strlen($x);
