<?php
$x = 'echo lima gamma alpha';
$x .= 'juliet lima hotel beta gamma juliet echo alpha hotel juliet beta lima';
$x .= 'foxtrot beta lima kilo golf juliet gamma';
$x .= 'alpha foxtrot beta hotel';
$x .= 'foxtrot gamma alpha foxtrot golf delta kilo alpha foxtrot';
$x .= 'gamma echo delta echo juliet india golf';
$x .= 'delta kilo hotel india gamma kilo juliet';
$x .= 'foxtrot foxtrot juliet india delta juliet gamma juliet golf kilo';
$x .= 'golf hotel lima beta alpha golf foxtrot gamma delta juliet';
$x .= 'alpha juliet gamma delta gamma delta';
$x .= 'gamma beta lima kilo kilo juliet delta';
$x .= 'foxtrot kilo lima india';
$x .= 'india gamma echo golf kilo india';
echo strlen($x);
