<?php
$x = 'india juliet india gamma kilo';
$x .= 'india echo foxtrot alpha';
$x .= 'golf echo kilo foxtrot alpha delta alpha';
$x .= 'foxtrot foxtrot echo foxtrot echo juliet echo';
$x .= 'india golf alpha echo echo';
$x .= 'lima echo lima hotel echo foxtrot echo india foxtrot golf';
$x .= 'golf delta gamma echo kilo hotel gamma foxtrot lima juliet';
$x .= 'hotel kilo lima foxtrot';
$x .= 'india echo lima juliet gamma gamma juliet india delta delta lima lima';
$x .= 'echo juliet delta alpha kilo hotel india beta foxtrot beta';
$x .= 'alpha india delta gamma';
$x .= 'india gamma delta';
$x .= 'foxtrot lima juliet';
$x .= 'lima beta kilo kilo';
echo strlen($x);
