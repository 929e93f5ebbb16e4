<?php
$x = 'hotel hotel echo india';
$x .= 'alpha kilo india echo india gamma gamma alpha beta echo kilo';
$x .= 'juliet lima beta hotel foxtrot alpha';
$x .= 'golf delta lima';
$x .= 'golf alpha golf echo lima india hotel alpha foxtrot echo kilo';
$x .= 'alpha india juliet';
$x .= 'hotel foxtrot india foxtrot lima alpha lima';
echo strlen($x);
