<?php
$x = 'foxtrot golf juliet kilo hotel echo foxtrot golf';
$x .= 'echo delta juliet foxtrot foxtrot gamma alpha';
$x .= 'juliet alpha golf golf beta golf';
$x .= 'echo kilo india juliet juliet';
$x .= 'echo golf foxtrot echo kilo hotel hotel echo';
$x .= 'hotel foxtrot kilo kilo india hotel beta foxtrot';
$x .= 'india foxtrot lima delta lima gamma juliet hotel lima beta india alpha';
$x .= 'india beta lima kilo beta';
$x .= 'hotel echo golf alpha gamma juliet hotel juliet';
$x .= 'golf beta delta juliet alpha india';
$x .= 'beta lima beta india alpha lima';
$x .= 'gamma india kilo';
$x .= 'kilo kilo juliet golf hotel lima hotel alpha';
$x .= 'lima alpha foxtrot echo echo kilo golf delta hotel lima gamma hotel';
$x .= 'delta delta foxtrot delta gamma beta';
echo strlen($x);
