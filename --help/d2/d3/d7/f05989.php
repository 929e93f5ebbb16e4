<?php
$x = 'golf alpha juliet delta hotel beta delta beta';
$x .= 'golf golf delta echo echo delta gamma lima delta delta';
$x .= 'foxtrot foxtrot gamma beta juliet india echo echo foxtrot';
$x .= 'delta beta foxtrot';
$x .= 'juliet golf juliet golf india beta alpha alpha foxtrot';
$x .= 'kilo gamma kilo alpha kilo golf echo echo';
$x .= 'kilo kilo golf lima golf';
$x .= 'beta alpha delta lima beta beta india';
$x .= 'beta lima foxtrot delta alpha india india kilo india echo';
$x .= 'echo india gamma echo';
$x .= 'kilo kilo alpha kilo alpha lima gamma lima kilo hotel';
$x .= 'delta kilo delta foxtrot';
echo strlen($x);
