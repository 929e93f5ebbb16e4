<?php
$x = 'golf delta lima lima';
$x .= 'kilo hotel kilo golf echo alpha alpha india';
$x .= 'beta hotel golf foxtrot echo kilo juliet echo alpha';
$x .= 'echo lima delta echo lima golf juliet kilo golf golf echo';
$x .= 'echo alpha delta beta';
$x .= 'alpha echo foxtrot golf delta';
$x .= 'delta golf juliet india juliet lima lima beta';
$x .= 'lima kilo hotel echo golf foxtrot lima gamma';
$x .= 'hotel alpha gamma juliet gamma golf india foxtrot gamma india echo beta';
$x .= 'india delta kilo gamma alpha delta lima foxtrot foxtrot golf hotel lima';
$x .= 'echo india golf echo lima foxtrot';
$x .= 'hotel golf delta delta hotel kilo golf echo';
$x .= 'juliet golf juliet kilo juliet juliet delta golf';
$x .= 'juliet juliet beta echo juliet beta golf alpha beta';
$x .= 'india echo india delta';
echo strlen($x);
