<?php
$x = 'lima beta delta india lima golf hotel';
$x .= 'kilo echo gamma gamma echo kilo alpha alpha';
$x .= 'juliet kilo beta golf kilo kilo golf delta india';
$x .= 'lima india kilo beta echo beta';
$x .= 'golf alpha foxtrot juliet kilo india delta foxtrot india golf';
$x .= 'delta juliet hotel foxtrot alpha hotel gamma echo echo india india hotel';
$x .= 'delta kilo foxtrot india india hotel echo kilo';
$x .= 'echo lima lima golf hotel kilo';
$x .= 'echo india gamma india golf echo hotel lima';
echo strlen($x);
