<?php
$x = 'india gamma alpha delta echo kilo foxtrot india kilo kilo';
$x .= 'golf india golf echo hotel india delta foxtrot golf delta';
$x .= 'gamma kilo echo juliet delta kilo alpha delta kilo juliet golf';
$x .= 'alpha echo beta kilo kilo delta india kilo delta';
$x .= 'delta juliet alpha hotel golf gamma delta kilo';
$x .= 'juliet alpha india juliet delta';
$x .= 'gamma kilo hotel gamma lima';
$x .= 'juliet alpha beta juliet';
$x .= 'echo echo india india hotel echo beta';
$x .= 'golf golf hotel lima juliet gamma gamma lima india echo hotel golf';
$x .= 'foxtrot juliet delta india gamma foxtrot';
$x .= 'beta golf alpha beta hotel juliet hotel';
echo strlen($x);
