<?php
$x = 'golf hotel alpha echo alpha gamma kilo juliet delta delta beta india';
$x .= 'india golf juliet gamma foxtrot delta';
$x .= 'foxtrot delta juliet foxtrot gamma lima beta golf';
$x .= 'beta golf india gamma beta';
$x .= 'india golf kilo india';
$x .= 'beta india lima kilo foxtrot juliet india beta juliet india';
$x .= 'india echo hotel foxtrot echo alpha kilo beta';
$x .= 'foxtrot hotel gamma india beta lima';
echo strlen($x);
