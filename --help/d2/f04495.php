<?php
$x = 'foxtrot alpha india india hotel lima beta beta kilo';
$x .= 'delta echo echo kilo alpha hotel india lima lima juliet kilo';
$x .= 'beta golf india india golf gamma delta gamma';
$x .= 'juliet golf golf gamma delta gamma delta echo hotel kilo kilo hotel';
$x .= 'alpha alpha hotel beta foxtrot golf lima gamma beta kilo';
$x .= 'beta gamma juliet lima kilo india delta lima echo alpha beta';
$x .= 'hotel juliet alpha india echo lima foxtrot';
$x .= 'kilo delta alpha india hotel';
echo strlen($x);
