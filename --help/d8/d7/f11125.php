<?php
$x = 'gamma lima echo hotel gamma delta delta delta hotel';
$x .= 'hotel lima kilo kilo lima foxtrot juliet alpha alpha gamma india gamma';
$x .= 'juliet kilo lima';
$x .= 'echo gamma golf juliet foxtrot';
$x .= 'echo alpha juliet juliet golf';
$x .= 'india gamma golf foxtrot alpha gamma gamma india hotel';
$x .= 'gamma juliet foxtrot gamma foxtrot golf lima kilo golf beta delta';
$x .= 'echo beta golf lima alpha alpha gamma';
$x .= 'golf echo hotel juliet india alpha echo india beta';
$x .= 'india kilo india delta hotel foxtrot';
$x .= 'echo delta delta foxtrot';
$x .= 'india lima golf echo hotel lima foxtrot echo juliet kilo';
$x .= 'golf echo beta kilo beta alpha gamma echo foxtrot kilo';
$x .= 'foxtrot gamma india hotel alpha alpha';
echo strlen($x);
