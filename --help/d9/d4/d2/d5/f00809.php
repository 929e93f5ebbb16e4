<?php
$x = 'golf juliet hotel golf gamma foxtrot';
$x .= 'gamma golf delta juliet kilo india juliet';
$x .= 'delta gamma india golf india beta';
$x .= 'golf lima lima lima india juliet delta india echo kilo';
$x .= 'lima delta foxtrot echo hotel hotel';
$x .= 'juliet delta gamma echo golf kilo alpha delta echo';
$x .= 'gamma alpha lima echo juliet foxtrot delta kilo lima';
$x .= 'beta kilo gamma foxtrot juliet foxtrot golf';
$x .= 'delta golf hotel alpha';
$x .= 'foxtrot gamma lima delta gamma echo golf echo';
$x .= 'beta echo golf alpha';
$x .= 'echo foxtrot echo beta golf delta echo golf gamma hotel foxtrot';
$x .= 'golf alpha delta';
$x .= 'alpha gamma lima gamma juliet echo beta echo india juliet';
$x .= 'kilo kilo lima beta lima beta foxtrot kilo gamma';
$x .= 'alpha gamma golf beta golf echo';
$x .= 'juliet foxtrot beta echo beta kilo lima alpha foxtrot kilo beta';
echo strlen($x);
