<?php
$x = 'alpha golf delta lima india juliet lima echo golf delta';
$x .= 'beta india beta gamma delta juliet lima hotel juliet echo';
$x .= 'lima alpha golf foxtrot lima';
$x .= 'hotel kilo hotel alpha lima hotel india gamma lima';
$x .= 'beta delta beta lima hotel kilo delta delta';
$x .= 'lima echo foxtrot juliet beta juliet gamma';
$x .= 'india juliet golf hotel foxtrot delta india gamma';
$x .= 'foxtrot kilo lima juliet india echo india gamma gamma kilo';
$x .= 'foxtrot foxtrot golf';
$x .= 'india golf golf beta echo foxtrot alpha lima juliet hotel foxtrot';
$x .= 'beta beta echo hotel golf india delta lima echo foxtrot lima';
$x .= 'kilo golf golf echo gamma beta india gamma';
$x .= 'juliet golf gamma delta hotel juliet beta golf delta';
echo strlen($x);
