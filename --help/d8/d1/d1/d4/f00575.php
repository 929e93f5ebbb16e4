<?php
$x = 'gamma delta india delta golf';
$x .= 'kilo kilo juliet';
$x .= 'hotel foxtrot juliet alpha golf lima kilo gamma hotel';
$x .= 'india lima beta foxtrot kilo golf echo gamma';
$x .= 'lima hotel india kilo gamma lima delta foxtrot echo golf';
echo strlen($x);
