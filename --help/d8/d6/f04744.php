<?php
$x = 'kilo beta hotel';
$x .= 'india foxtrot foxtrot india india delta alpha kilo foxtrot hotel india juliet';
$x .= 'beta hotel india echo juliet juliet alpha';
$x .= 'echo foxtrot beta echo';
$x .= 'lima hotel foxtrot hotel lima beta juliet juliet lima delta gamma';
$x .= 'gamma alpha kilo gamma hotel lima beta india beta juliet';
echo strlen($x);
