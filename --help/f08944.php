<?php
$x = 'juliet alpha golf lima golf india juliet juliet';
$x .= 'kilo echo delta foxtrot';
$x .= 'lima alpha juliet echo golf echo alpha hotel';
$x .= 'foxtrot foxtrot kilo hotel';
$x .= 'delta foxtrot gamma beta juliet';
$x .= 'foxtrot india lima';
$x .= 'echo lima hotel echo hotel beta juliet india gamma beta beta';
$x .= 'hotel foxtrot india golf';
$x .= 'india india gamma delta';
echo strlen($x);
