<?php
$x = 'lima kilo echo lima hotel';
$x .= 'echo hotel india hotel kilo alpha foxtrot india kilo juliet hotel';
$x .= 'echo juliet lima juliet foxtrot foxtrot echo echo foxtrot';
$x .= 'delta hotel juliet';
$x .= 'gamma india juliet echo echo';
$x .= 'juliet hotel lima kilo delta alpha lima india alpha juliet delta';
$x .= 'beta delta echo delta';
$x .= 'juliet gamma kilo delta alpha delta';
$x .= 'alpha golf gamma echo golf hotel hotel india gamma alpha';
$x .= 'lima foxtrot beta delta gamma delta juliet juliet';
echo strlen($x);
