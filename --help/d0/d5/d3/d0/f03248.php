<?php
$x = 'foxtrot lima lima beta alpha hotel';
$x .= 'beta echo juliet alpha echo alpha alpha juliet india hotel golf';
$x .= 'golf kilo india alpha';
$x .= 'beta foxtrot lima delta gamma golf';
$x .= 'juliet hotel lima';
$x .= 'hotel golf golf echo gamma india hotel gamma';
$x .= 'gamma foxtrot golf juliet foxtrot juliet hotel';
$x .= 'delta gamma hotel golf hotel juliet juliet foxtrot juliet';
$x .= 'kilo juliet india echo india gamma beta echo';
$x .= 'delta alpha echo lima echo';
echo strlen($x);
