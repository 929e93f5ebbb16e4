<?php
$x = 'kilo delta foxtrot juliet alpha delta';
$x .= 'lima kilo hotel beta kilo echo juliet echo india foxtrot beta beta';
$x .= 'india juliet echo gamma hotel juliet';
$x .= 'beta golf delta hotel juliet hotel kilo echo';
$x .= 'golf gamma delta juliet';
$x .= 'delta golf india kilo lima india echo hotel lima';
$x .= 'echo delta golf hotel juliet delta juliet beta lima delta beta lima';
echo strlen($x);
