<?php
$x = 'lima golf india beta india juliet echo gamma kilo hotel kilo';
$x .= 'gamma lima kilo echo golf foxtrot lima juliet juliet hotel';
$x .= 'foxtrot echo gamma hotel gamma echo';
$x .= 'lima juliet golf echo alpha lima';
$x .= 'juliet foxtrot beta alpha lima gamma lima alpha hotel beta beta lima';
$x .= 'golf foxtrot delta juliet india golf alpha echo';
$x .= 'echo golf golf india beta echo hotel alpha juliet kilo';
$x .= 'echo golf lima juliet india echo hotel';
$x .= 'lima gamma hotel gamma alpha foxtrot';
$x .= 'kilo delta foxtrot foxtrot';
$x .= 'alpha beta foxtrot delta';
$x .= 'gamma beta delta alpha golf alpha echo';
$x .= 'beta lima echo india india';
echo strlen($x);
