<?php
$x = 'golf lima juliet golf gamma juliet india delta';
$x .= 'alpha alpha juliet kilo';
$x .= 'delta kilo kilo gamma alpha echo gamma india gamma';
$x .= 'delta lima lima beta kilo kilo';
$x .= 'golf echo echo juliet kilo golf gamma lima delta delta india';
$x .= 'golf golf juliet echo hotel foxtrot india lima hotel kilo';
$x .= 'lima lima beta golf lima juliet gamma hotel foxtrot hotel foxtrot';
$x .= 'delta golf delta';
$x .= 'beta foxtrot kilo';
$x .= 'kilo hotel gamma delta alpha lima kilo foxtrot india alpha';
$x .= 'alpha foxtrot alpha india india lima';
echo strlen($x);
