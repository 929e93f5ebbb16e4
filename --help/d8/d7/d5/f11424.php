<?php
$x = 'golf golf echo hotel gamma beta hotel hotel beta juliet';
$x .= 'lima gamma alpha lima lima echo india kilo lima lima india foxtrot';
$x .= 'gamma hotel golf foxtrot kilo juliet kilo echo delta juliet alpha echo';
$x .= 'foxtrot golf juliet juliet';
$x .= 'hotel kilo golf juliet gamma echo india echo delta alpha';
$x .= 'gamma gamma foxtrot beta foxtrot delta kilo juliet gamma';
$x .= 'echo hotel golf delta';
$x .= 'lima delta delta juliet lima hotel foxtrot hotel echo hotel foxtrot';
$x .= 'foxtrot gamma foxtrot alpha beta gamma delta gamma india';
$x .= 'alpha india india delta echo golf';
$x .= 'echo juliet alpha kilo juliet foxtrot beta gamma juliet golf echo';
echo strlen($x);
