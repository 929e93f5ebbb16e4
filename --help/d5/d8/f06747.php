<?php
$x = 'echo beta hotel juliet juliet';
$x .= 'lima golf beta echo kilo gamma foxtrot juliet alpha';
$x .= 'foxtrot golf gamma alpha gamma alpha lima india gamma echo echo';
$x .= 'india golf juliet golf gamma';
$x .= 'foxtrot juliet gamma';
$x .= 'kilo juliet delta alpha hotel echo golf foxtrot';
$x .= 'alpha hotel echo india echo alpha';
$x .= 'golf kilo gamma hotel lima golf foxtrot juliet';
$x .= 'gamma lima echo';
$x .= 'lima gamma gamma beta';
$x .= 'juliet foxtrot echo hotel foxtrot lima hotel foxtrot delta hotel lima';
echo strlen($x);
