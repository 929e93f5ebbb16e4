<?php
$x = 'lima delta india gamma alpha alpha hotel kilo alpha beta alpha gamma';
$x .= 'alpha alpha foxtrot alpha kilo alpha gamma echo india echo lima echo';
$x .= 'golf beta gamma alpha alpha gamma lima alpha';
$x .= 'foxtrot juliet alpha alpha juliet golf foxtrot alpha delta echo';
$x .= 'echo golf golf gamma';
$x .= 'gamma alpha kilo juliet echo hotel kilo india juliet foxtrot echo';
$x .= 'foxtrot juliet foxtrot juliet foxtrot beta delta kilo';
$x .= 'india india hotel juliet lima';
$x .= 'alpha hotel foxtrot kilo beta';
$x .= 'beta kilo beta foxtrot india alpha beta';
echo strlen($x);
