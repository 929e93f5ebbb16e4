<?php
$x = 'juliet delta golf lima beta alpha';
$x .= 'gamma beta juliet gamma echo beta echo echo beta beta juliet alpha';
$x .= 'kilo golf gamma echo golf';
$x .= 'india india foxtrot gamma alpha foxtrot foxtrot india delta lima kilo';
$x .= 'juliet juliet lima golf juliet';
$x .= 'india golf foxtrot gamma kilo gamma lima hotel foxtrot golf lima delta';
$x .= 'echo juliet kilo delta';
echo strlen($x);
