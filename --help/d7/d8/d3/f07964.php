<?php
$x = 'india gamma delta hotel beta hotel';
$x .= 'foxtrot juliet gamma india echo lima foxtrot hotel golf kilo';
$x .= 'lima alpha gamma beta golf delta gamma hotel india beta echo';
$x .= 'hotel echo kilo delta alpha echo juliet lima echo gamma';
$x .= 'foxtrot gamma alpha india kilo echo delta hotel india';
$x .= 'india kilo hotel alpha lima india kilo';
$x .= 'alpha echo kilo golf kilo echo lima';
$x .= 'beta golf alpha foxtrot gamma juliet kilo india';
$x .= 'foxtrot foxtrot juliet lima juliet kilo';
echo strlen($x);
