<?php
$x = 'juliet india delta foxtrot delta hotel kilo alpha foxtrot lima';
$x .= 'gamma delta golf kilo kilo beta';
$x .= 'lima kilo beta hotel alpha delta';
$x .= 'india echo juliet delta golf echo alpha echo delta echo';
$x .= 'juliet foxtrot golf hotel alpha';
$x .= 'foxtrot gamma india lima golf juliet';
$x .= 'gamma hotel echo delta beta golf golf juliet gamma beta alpha beta';
$x .= 'kilo foxtrot juliet golf';
$x .= 'delta delta india echo echo foxtrot lima beta hotel foxtrot foxtrot';
echo strlen($x);
