<?php
$x = 'echo golf beta india india delta alpha gamma beta india kilo alpha';
$x .= 'hotel lima beta golf hotel';
$x .= 'kilo beta gamma alpha kilo';
$x .= 'juliet delta juliet alpha';
$x .= 'golf delta golf echo';
$x .= 'lima alpha golf lima';
$x .= 'kilo kilo delta';
$x .= 'alpha delta gamma delta delta foxtrot golf gamma lima gamma delta';
$x .= 'echo lima golf delta golf hotel golf alpha foxtrot beta';
$x .= 'hotel alpha foxtrot golf beta hotel';
echo strlen($x);
