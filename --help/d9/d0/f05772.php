<?php
$x = 'kilo beta kilo gamma echo india foxtrot juliet india gamma golf echo';
$x .= 'kilo lima kilo gamma foxtrot kilo india alpha juliet kilo';
$x .= 'golf alpha kilo lima juliet';
$x .= 'hotel juliet foxtrot alpha juliet juliet echo alpha';
$x .= 'echo juliet echo foxtrot india delta';
$x .= 'india beta hotel lima';
echo strlen($x);
