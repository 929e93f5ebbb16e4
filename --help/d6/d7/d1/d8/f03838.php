<?php
$x = 'hotel kilo lima';
$x .= 'echo lima kilo echo foxtrot kilo lima echo hotel beta india delta';
$x .= 'lima hotel kilo india juliet gamma lima beta';
$x .= 'lima gamma delta delta kilo echo foxtrot kilo delta beta';
$x .= 'kilo gamma delta foxtrot foxtrot golf golf juliet alpha hotel hotel kilo';
$x .= 'gamma foxtrot alpha';
$x .= 'foxtrot foxtrot foxtrot alpha foxtrot echo kilo';
$x .= 'hotel golf echo golf hotel echo';
echo strlen($x);
