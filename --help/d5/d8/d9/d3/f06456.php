<?php
$x = 'gamma foxtrot lima';
$x .= 'juliet alpha golf hotel';
$x .= 'india echo alpha india golf golf foxtrot kilo';
$x .= 'india alpha juliet lima india delta lima echo kilo';
$x .= 'hotel beta beta kilo';
$x .= 'beta beta alpha kilo lima juliet kilo echo echo';
$x .= 'lima golf echo hotel alpha lima delta';
$x .= 'gamma gamma foxtrot delta echo alpha foxtrot alpha foxtrot india golf lima';
$x .= 'lima foxtrot beta beta alpha juliet golf kilo juliet';
echo strlen($x);
