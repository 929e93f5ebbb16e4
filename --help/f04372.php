<?php
$x = 'golf india juliet echo echo juliet lima';
$x .= 'lima kilo alpha gamma juliet echo hotel beta india delta hotel';
$x .= 'lima india juliet gamma lima golf golf hotel kilo alpha echo';
$x .= 'echo foxtrot hotel golf hotel kilo';
$x .= 'delta golf echo beta beta';
$x .= 'golf hotel alpha hotel foxtrot lima foxtrot';
$x .= 'alpha foxtrot alpha juliet echo lima india golf alpha';
echo strlen($x);
