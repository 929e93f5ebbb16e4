<?php
$x = 'gamma kilo kilo kilo juliet';
$x .= 'juliet echo gamma india gamma golf foxtrot delta delta';
$x .= 'hotel gamma hotel kilo';
$x .= 'foxtrot lima beta gamma gamma foxtrot alpha echo delta';
$x .= 'foxtrot kilo india';
$x .= 'golf gamma beta beta kilo';
$x .= 'echo juliet foxtrot echo foxtrot gamma beta foxtrot lima alpha';
$x .= 'kilo india beta india foxtrot juliet kilo';
$x .= 'golf alpha echo hotel foxtrot juliet juliet juliet juliet';
$x .= 'hotel golf lima kilo echo juliet india beta kilo india beta';
$x .= 'juliet golf hotel india echo foxtrot gamma kilo beta india lima';
$x .= 'golf lima echo';
echo strlen($x);
