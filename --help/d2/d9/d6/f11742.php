<?php
$x = 'india india india alpha gamma juliet';
$x .= 'india lima alpha gamma foxtrot hotel india juliet';
$x .= 'delta golf lima';
$x .= 'golf golf alpha juliet delta foxtrot';
$x .= 'echo gamma kilo delta india echo echo echo india';
$x .= 'gamma golf lima delta delta juliet delta kilo india foxtrot beta gamma';
$x .= 'lima echo juliet foxtrot kilo golf beta foxtrot';
$x .= 'hotel echo juliet kilo juliet gamma beta juliet';
$x .= 'gamma alpha gamma juliet';
$x .= 'hotel juliet kilo india alpha';
$x .= 'india beta echo';
$x .= 'india alpha beta beta delta foxtrot foxtrot echo delta lima';
$x .= 'kilo alpha delta hotel lima juliet juliet gamma hotel juliet lima';
$x .= 'foxtrot echo india juliet';
echo strlen($x);
