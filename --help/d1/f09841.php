<?php
$x = 'india echo foxtrot foxtrot alpha alpha';
$x .= 'gamma lima golf delta lima echo gamma golf india';
$x .= 'gamma kilo kilo alpha juliet kilo india gamma foxtrot';
$x .= 'beta golf juliet juliet hotel';
$x .= 'beta india lima';
$x .= 'alpha juliet gamma golf lima lima golf alpha echo lima';
echo strlen($x);
