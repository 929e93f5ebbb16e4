<?php
$x = 'juliet gamma echo kilo gamma foxtrot beta india alpha beta';
$x .= 'echo juliet delta gamma india golf alpha hotel foxtrot kilo';
$x .= 'foxtrot delta india echo juliet';
$x .= 'india gamma golf gamma echo delta beta alpha delta';
$x .= 'echo echo echo hotel lima juliet golf alpha';
$x .= 'echo juliet delta foxtrot beta juliet india alpha foxtrot lima';
$x .= 'golf juliet lima echo beta alpha alpha foxtrot kilo';
$x .= 'delta alpha delta golf';
$x .= 'foxtrot hotel foxtrot foxtrot';
$x .= 'lima foxtrot kilo golf';
$x .= 'lima lima foxtrot beta delta';
$x .= 'kilo hotel gamma golf juliet juliet alpha beta beta';
$x .= 'foxtrot echo alpha echo golf echo delta kilo echo lima';
$x .= 'delta hotel foxtrot india foxtrot india echo delta lima lima';
$x .= 'hotel gamma delta juliet delta beta delta';
$x .= 'delta juliet kilo beta beta foxtrot gamma india';
echo strlen($x);
