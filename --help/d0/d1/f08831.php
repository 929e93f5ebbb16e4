<?php
$x = 'india beta lima gamma gamma lima kilo golf gamma hotel lima echo';
$x .= 'lima golf kilo alpha';
$x .= 'delta hotel echo hotel beta foxtrot india delta foxtrot delta echo';
$x .= 'foxtrot delta alpha india beta lima alpha golf echo alpha delta';
$x .= 'gamma kilo echo alpha gamma beta';
$x .= 'juliet foxtrot alpha echo delta beta kilo hotel';
$x .= 'juliet delta hotel kilo';
$x .= 'golf golf gamma echo golf foxtrot juliet golf foxtrot beta';
$x .= 'foxtrot echo juliet echo beta';
$x .= 'gamma golf kilo india india echo';
$x .= 'echo india echo juliet';
$x .= 'india juliet kilo gamma golf echo kilo foxtrot';
echo strlen($x);
