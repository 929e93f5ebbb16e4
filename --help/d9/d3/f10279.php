<?php
$x = 'juliet alpha lima india beta';
$x .= 'india gamma beta echo lima lima kilo';
$x .= 'delta kilo echo india beta';
$x .= 'beta hotel juliet foxtrot delta india kilo echo echo delta alpha';
echo strlen($x);
