<?php
$x = 'golf beta echo echo golf alpha gamma hotel beta';
$x .= 'alpha alpha kilo alpha';
$x .= 'kilo juliet india';
$x .= 'beta beta juliet india gamma kilo juliet gamma juliet echo';
$x .= 'hotel india juliet beta kilo hotel kilo gamma';
$x .= 'foxtrot golf alpha kilo alpha beta';
$x .= 'alpha delta gamma delta lima kilo juliet golf foxtrot hotel foxtrot alpha';
$x .= 'delta kilo india india';
$x .= 'foxtrot india india hotel beta golf echo india';
$x .= 'india alpha juliet lima';
$x .= 'echo india alpha delta gamma foxtrot';
$x .= 'lima juliet echo kilo gamma golf echo india juliet alpha';
$x .= 'alpha juliet delta delta gamma kilo lima delta delta gamma beta';
$x .= 'alpha gamma foxtrot foxtrot foxtrot juliet beta delta';
$x .= 'kilo beta delta gamma lima';
$x .= 'gamma foxtrot beta hotel golf beta india beta lima alpha';
$x .= 'hotel alpha beta foxtrot kilo foxtrot kilo';
echo strlen($x);
