<?php
$x = 'delta echo golf beta';
$x .= 'alpha juliet delta';
$x .= 'juliet delta hotel juliet foxtrot foxtrot foxtrot alpha foxtrot';
$x .= 'juliet gamma delta echo india foxtrot delta gamma kilo';
$x .= 'echo beta gamma foxtrot hotel hotel hotel foxtrot kilo';
$x .= 'lima kilo golf lima kilo gamma';
$x .= 'juliet juliet india foxtrot hotel lima echo golf juliet hotel hotel alpha';
$x .= 'juliet lima foxtrot lima kilo golf beta lima india beta foxtrot echo';
$x .= 'juliet gamma beta alpha hotel kilo';
$x .= 'hotel foxtrot gamma golf golf juliet india gamma juliet';
$x .= 'echo hotel beta india gamma alpha juliet beta lima india foxtrot';
$x .= 'delta gamma delta delta india india alpha kilo foxtrot echo hotel';
echo strlen($x);
