<?php
$x = 'beta alpha echo golf foxtrot delta lima gamma delta hotel lima';
$x .= 'gamma alpha kilo alpha delta';
$x .= 'india delta beta india';
$x .= 'beta juliet golf delta beta echo beta foxtrot lima gamma delta juliet';
$x .= 'beta alpha foxtrot alpha kilo kilo echo kilo lima';
$x .= 'lima gamma golf lima kilo golf gamma india beta echo';
echo strlen($x);
