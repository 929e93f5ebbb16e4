<?php
$x = 'india beta lima';
$x .= 'echo hotel gamma foxtrot';
$x .= 'delta golf echo kilo lima';
$x .= 'alpha kilo golf echo juliet foxtrot beta';
$x .= 'kilo kilo juliet delta';
$x .= 'juliet alpha juliet hotel echo kilo india';
$x .= 'hotel hotel lima juliet foxtrot';
$x .= 'beta juliet juliet delta gamma india foxtrot hotel echo echo';
$x .= 'golf echo golf gamma golf foxtrot golf beta india hotel';
$x .= 'echo lima kilo echo delta alpha foxtrot hotel hotel';
$x .= 'delta kilo golf juliet echo lima gamma echo kilo lima hotel juliet';
$x .= 'golf india hotel foxtrot hotel golf beta foxtrot juliet';
$x .= 'golf juliet foxtrot foxtrot hotel';
$x .= 'india kilo kilo lima india echo beta delta foxtrot foxtrot gamma';
$x .= 'india alpha golf gamma kilo india lima kilo india gamma foxtrot';
echo strlen($x);
