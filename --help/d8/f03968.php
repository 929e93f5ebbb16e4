<?php
$x = 'kilo beta kilo';
$x .= 'india alpha gamma lima golf kilo lima alpha hotel beta juliet';
$x .= 'beta lima beta juliet juliet alpha';
$x .= 'alpha beta india foxtrot hotel india';
$x .= 'lima india lima hotel kilo gamma foxtrot delta';
$x .= 'kilo golf hotel beta golf foxtrot golf alpha';
$x .= 'echo juliet hotel foxtrot gamma beta';
echo strlen($x);
