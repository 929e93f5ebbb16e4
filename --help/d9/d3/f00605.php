<?php
$x = 'lima hotel echo';
$x .= 'foxtrot alpha echo gamma beta juliet delta juliet gamma hotel';
$x .= 'india juliet lima hotel';
$x .= 'juliet beta echo delta juliet lima golf';
$x .= 'foxtrot echo golf india kilo';
$x .= 'juliet golf alpha kilo kilo juliet alpha foxtrot';
$x .= 'kilo kilo foxtrot delta';
echo strlen($x);
