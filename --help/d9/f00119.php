<?php
$x = 'alpha india echo beta beta juliet';
$x .= 'foxtrot foxtrot alpha kilo alpha golf alpha golf juliet gamma';
$x .= 'beta hotel india';
$x .= 'kilo juliet echo echo golf delta alpha foxtrot';
$x .= 'juliet echo foxtrot golf beta';
$x .= 'kilo echo juliet delta delta';
$x .= 'juliet echo foxtrot india foxtrot echo golf lima';
$x .= 'juliet delta gamma lima';
$x .= 'hotel beta alpha juliet echo india echo lima';
$x .= 'beta delta alpha golf beta';
$x .= 'india golf india india beta lima golf golf';
$x .= 'india lima lima kilo';
$x .= 'lima alpha beta india india india hotel foxtrot';
$x .= 'kilo hotel beta';
$x .= 'india lima hotel golf echo juliet alpha lima';
$x .= 'alpha india golf alpha juliet delta lima';
echo strlen($x);
