<?php
$x = 'foxtrot juliet gamma golf';
$x .= 'hotel lima gamma golf beta juliet india gamma kilo golf gamma lima';
$x .= 'hotel echo kilo india gamma';
$x .= 'india golf golf delta hotel hotel hotel hotel juliet lima hotel alpha';
$x .= 'kilo echo lima beta kilo alpha gamma foxtrot india golf gamma echo';
$x .= 'alpha lima alpha hotel india foxtrot echo juliet delta';
$x .= 'gamma alpha alpha echo kilo kilo beta lima india lima alpha juliet';
$x .= 'foxtrot india delta gamma echo juliet india';
$x .= 'alpha delta india india kilo foxtrot gamma india echo echo gamma golf';
$x .= 'echo india delta juliet india juliet golf alpha kilo foxtrot';
echo strlen($x);
