<?php
$x = 'hotel kilo juliet gamma india gamma hotel gamma golf beta';
$x .= 'india delta foxtrot echo';
$x .= 'lima hotel echo india';
$x .= 'beta delta gamma india echo';
$x .= 'india golf alpha beta juliet';
$x .= 'delta lima gamma beta kilo kilo delta delta delta';
$x .= 'kilo golf juliet';
$x .= 'india delta juliet gamma golf golf kilo';
$x .= 'gamma delta juliet';
$x .= 'echo lima foxtrot delta india golf hotel alpha';
$x .= 'kilo golf juliet hotel gamma foxtrot golf juliet foxtrot beta delta lima';
$x .= 'golf golf juliet foxtrot hotel alpha';
$x .= 'beta echo beta beta golf';
$x .= 'lima juliet beta echo echo india';
$x .= 'india hotel lima delta delta foxtrot';
$x .= 'kilo india beta delta lima juliet india echo kilo beta';
$x .= 'delta juliet kilo kilo foxtrot gamma lima lima gamma beta kilo kilo';
echo strlen($x);
