<?php
$x = 'golf alpha hotel foxtrot golf juliet kilo';
$x .= 'kilo delta juliet gamma foxtrot gamma';
$x .= 'alpha delta india foxtrot echo beta foxtrot';
$x .= 'delta lima echo kilo delta juliet delta juliet';
$x .= 'juliet lima alpha delta echo juliet lima';
$x .= 'beta echo hotel echo golf lima lima beta india echo lima gamma';
$x .= 'beta delta beta india golf hotel hotel gamma india alpha';
$x .= 'india golf foxtrot alpha foxtrot foxtrot juliet juliet hotel kilo hotel hotel';
$x .= 'juliet india golf echo foxtrot echo beta';
$x .= 'lima echo foxtrot delta';
$x .= 'golf alpha golf golf hotel alpha juliet juliet hotel kilo echo';
$x .= 'echo gamma delta beta india juliet echo delta juliet kilo echo';
$x .= 'hotel juliet golf echo gamma lima lima';
echo strlen($x);
