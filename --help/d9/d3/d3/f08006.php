<?php
$x = 'juliet juliet delta delta delta lima beta golf india echo gamma foxtrot';
$x .= 'kilo gamma golf india beta india beta kilo golf golf india lima';
$x .= 'hotel foxtrot echo foxtrot beta';
$x .= 'india golf beta foxtrot lima beta golf hotel echo hotel beta foxtrot';
$x .= 'golf gamma lima alpha india lima';
$x .= 'kilo foxtrot echo golf alpha gamma';
$x .= 'delta golf gamma';
echo strlen($x);
