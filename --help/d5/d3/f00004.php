<?php
$x = 'kilo lima alpha alpha beta hotel lima echo juliet delta beta';
$x .= 'hotel india delta';
$x .= 'golf beta golf';
$x .= 'lima india alpha';
$x .= 'india echo echo foxtrot foxtrot india';
$x .= 'golf golf alpha india foxtrot beta lima alpha kilo lima echo foxtrot';
$x .= 'beta foxtrot gamma india delta hotel echo hotel';
$x .= 'echo delta beta kilo';
echo strlen($x);
