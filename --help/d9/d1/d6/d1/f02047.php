<?php
$x = 'lima echo echo';
$x .= 'gamma lima juliet kilo india hotel alpha';
$x .= 'foxtrot alpha delta kilo foxtrot kilo lima';
$x .= 'delta alpha beta alpha';
$x .= 'foxtrot juliet lima juliet beta gamma gamma hotel echo alpha alpha';
$x .= 'golf beta juliet beta echo echo beta echo';
$x .= 'alpha juliet kilo juliet alpha alpha india hotel beta golf lima';
$x .= 'beta alpha echo gamma foxtrot';
$x .= 'foxtrot india hotel echo lima echo hotel foxtrot india hotel beta';
$x .= 'hotel beta kilo golf kilo hotel beta golf echo india gamma';
echo strlen($x);
