<?php
$x = 'foxtrot foxtrot kilo hotel foxtrot kilo echo foxtrot hotel lima';
$x .= 'delta lima echo golf alpha alpha juliet';
$x .= 'hotel juliet foxtrot';
$x .= 'alpha beta golf india foxtrot golf beta india';
$x .= 'kilo delta echo echo gamma';
$x .= 'lima alpha delta india delta beta echo lima echo india alpha echo';
echo strlen($x);
