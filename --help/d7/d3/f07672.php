<?php
$x = 'alpha hotel foxtrot alpha foxtrot beta delta alpha';
$x .= 'delta hotel beta juliet juliet';
$x .= 'gamma india lima kilo alpha';
$x .= 'golf golf alpha';
$x .= 'kilo gamma beta echo alpha beta kilo';
$x .= 'alpha delta beta juliet delta kilo juliet gamma india echo echo alpha';
$x .= 'kilo golf hotel juliet beta hotel lima gamma golf';
$x .= 'kilo kilo echo lima beta alpha';
$x .= 'lima foxtrot juliet delta lima';
$x .= 'lima delta beta kilo echo golf';
echo strlen($x);
