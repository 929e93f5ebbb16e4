<?php
$x = 'delta echo juliet kilo kilo gamma hotel lima juliet';
$x .= 'echo delta delta delta';
$x .= 'india alpha foxtrot alpha hotel beta golf juliet india beta';
$x .= 'gamma india beta kilo alpha foxtrot foxtrot juliet kilo echo';
$x .= 'alpha gamma juliet india juliet india golf gamma india echo echo india';
$x .= 'lima kilo juliet';
$x .= 'juliet foxtrot foxtrot hotel golf beta alpha kilo';
$x .= 'delta delta india india alpha alpha delta';
$x .= 'delta india india beta echo beta beta kilo';
$x .= 'alpha kilo beta';
$x .= 'india foxtrot juliet gamma gamma delta';
$x .= 'juliet gamma hotel lima india';
echo strlen($x);
