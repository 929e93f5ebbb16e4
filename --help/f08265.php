<?php
$x = 'beta alpha juliet beta echo india echo golf alpha lima golf';
$x .= 'juliet lima golf foxtrot juliet kilo india foxtrot india hotel echo';
$x .= 'gamma lima golf hotel kilo echo hotel';
$x .= 'golf alpha gamma foxtrot kilo foxtrot hotel beta gamma';
$x .= 'india juliet delta golf foxtrot alpha beta juliet beta gamma delta';
$x .= 'gamma foxtrot alpha foxtrot kilo alpha';
$x .= 'alpha kilo beta delta alpha gamma kilo';
$x .= 'juliet hotel kilo delta india gamma delta echo';
$x .= 'kilo echo golf foxtrot';
$x .= 'juliet india foxtrot lima gamma echo lima echo echo golf echo india';
$x .= 'beta lima juliet hotel india golf echo echo alpha alpha juliet kilo';
$x .= 'foxtrot beta hotel golf kilo';
$x .= 'beta alpha beta foxtrot delta gamma golf delta';
$x .= 'juliet kilo lima';
$x .= 'foxtrot gamma delta juliet hotel';
$x .= 'golf alpha kilo hotel foxtrot beta golf';
echo strlen($x);
