<?php
$x = 'golf hotel juliet beta beta juliet golf golf alpha hotel kilo';
$x .= 'gamma golf alpha beta kilo foxtrot lima echo beta echo kilo';
$x .= 'foxtrot echo foxtrot foxtrot beta lima delta india gamma golf';
$x .= 'foxtrot alpha golf echo golf echo delta juliet foxtrot beta';
$x .= 'india juliet foxtrot golf delta delta';
$x .= 'echo india juliet foxtrot kilo india';
echo strlen($x);
