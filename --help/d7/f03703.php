<?php
$x = 'india echo gamma beta kilo echo foxtrot foxtrot delta beta golf hotel';
$x .= 'golf lima kilo lima';
$x .= 'echo delta beta delta foxtrot foxtrot delta lima foxtrot lima delta lima';
$x .= 'beta gamma juliet alpha beta';
$x .= 'juliet golf echo india india juliet hotel echo';
$x .= 'hotel foxtrot golf lima alpha kilo hotel beta kilo hotel beta echo';
$x .= 'echo echo lima lima india india beta golf alpha echo delta';
$x .= 'beta kilo kilo delta hotel alpha juliet gamma';
$x .= 'beta kilo beta juliet golf';
$x .= 'foxtrot kilo beta delta delta delta';
$x .= 'juliet delta kilo lima kilo lima juliet beta juliet india';
$x .= 'beta india kilo alpha lima';
$x .= 'foxtrot juliet gamma alpha';
$x .= 'gamma kilo alpha lima delta echo foxtrot india';
$x .= 'alpha lima kilo juliet india foxtrot juliet golf beta beta alpha';
$x .= 'delta alpha lima kilo india beta kilo';
echo strlen($x);
