<?php
$x = 'echo india golf kilo kilo foxtrot golf';
$x .= 'india beta golf beta echo echo echo golf juliet delta india golf';
$x .= 'lima kilo echo foxtrot gamma beta foxtrot hotel beta';
$x .= 'juliet delta beta echo';
$x .= 'gamma foxtrot hotel lima kilo foxtrot juliet alpha';
echo strlen($x);
