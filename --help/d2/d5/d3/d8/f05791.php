<?php
$x = 'foxtrot lima golf hotel alpha alpha lima india foxtrot';
$x .= 'juliet gamma india juliet golf echo juliet kilo kilo gamma juliet';
$x .= 'delta india juliet echo lima juliet foxtrot hotel alpha';
$x .= 'delta beta kilo kilo kilo india';
$x .= 'gamma beta golf golf lima foxtrot gamma alpha kilo beta lima juliet';
$x .= 'alpha alpha gamma delta echo juliet foxtrot foxtrot golf';
echo strlen($x);
