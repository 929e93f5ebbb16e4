<?php
$x = 'golf juliet gamma foxtrot juliet';
$x .= 'beta alpha echo echo';
$x .= 'juliet gamma kilo';
$x .= 'kilo juliet india delta';
$x .= 'gamma golf juliet golf lima';
$x .= 'golf delta hotel lima kilo lima lima delta alpha';
$x .= 'beta foxtrot delta lima echo juliet alpha beta';
$x .= 'hotel foxtrot foxtrot';
$x .= 'gamma delta beta gamma';
$x .= 'foxtrot alpha kilo juliet foxtrot juliet';
$x .= 'beta echo foxtrot alpha india india delta delta echo echo delta delta';
$x .= 'india gamma india beta india alpha';
$x .= 'india lima lima echo golf';
echo strlen($x);
