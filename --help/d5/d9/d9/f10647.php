<?php
$x = 'delta echo gamma india india hotel kilo delta';
$x .= 'foxtrot delta echo alpha juliet foxtrot hotel foxtrot foxtrot';
$x .= 'echo delta beta golf echo india foxtrot';
$x .= 'echo foxtrot foxtrot foxtrot kilo india hotel alpha';
$x .= 'lima kilo india golf';
$x .= 'lima echo juliet gamma hotel hotel alpha beta golf hotel juliet hotel';
$x .= 'hotel juliet delta juliet';
$x .= 'hotel gamma gamma lima gamma';
$x .= 'hotel echo india juliet delta juliet juliet foxtrot foxtrot kilo kilo alpha';
$x .= 'kilo echo hotel';
$x .= 'beta foxtrot alpha delta gamma delta beta';
$x .= 'india hotel beta india beta india';
echo strlen($x);
