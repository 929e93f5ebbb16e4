<?php
$x = 'beta beta hotel juliet india juliet';
$x .= 'hotel kilo juliet lima';
$x .= 'alpha juliet beta echo india echo alpha india foxtrot';
$x .= 'beta beta juliet delta kilo foxtrot juliet kilo juliet foxtrot delta gamma';
$x .= 'echo beta golf lima beta india lima echo alpha foxtrot';
$x .= 'golf hotel foxtrot hotel golf echo delta alpha beta';
$x .= 'delta kilo echo beta kilo golf beta golf hotel';
$x .= 'delta hotel foxtrot';
$x .= 'delta foxtrot echo india gamma juliet foxtrot india india foxtrot';
$x .= 'hotel echo juliet kilo kilo gamma foxtrot golf';
$x .= 'echo delta kilo golf alpha delta gamma hotel foxtrot';
$x .= 'beta alpha gamma delta';
$x .= 'echo lima india alpha golf echo juliet alpha foxtrot lima lima';
$x .= 'golf alpha golf juliet india hotel beta delta foxtrot beta alpha';
echo strlen($x);
