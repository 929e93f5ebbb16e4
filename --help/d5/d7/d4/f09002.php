<?php
$x = 'golf golf hotel kilo juliet foxtrot kilo kilo foxtrot beta echo delta';
$x .= 'gamma foxtrot juliet echo echo delta hotel golf gamma beta golf kilo';
$x .= 'kilo hotel alpha juliet gamma alpha kilo alpha india lima india echo';
$x .= 'echo india delta alpha hotel foxtrot juliet';
$x .= 'juliet juliet alpha alpha hotel golf beta echo beta lima kilo echo';
$x .= 'juliet foxtrot lima';
$x .= 'lima lima echo gamma lima';
$x .= 'kilo juliet delta golf delta juliet foxtrot';
$x .= 'foxtrot india hotel alpha kilo echo india hotel golf hotel foxtrot golf';
echo strlen($x);
