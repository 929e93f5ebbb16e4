<?php
$x = 'beta echo delta';
$x .= 'hotel echo beta juliet';
$x .= 'hotel india kilo india beta india gamma';
$x .= 'juliet foxtrot golf hotel alpha alpha golf lima lima';
$x .= 'alpha hotel lima kilo';
$x .= 'golf echo foxtrot lima juliet alpha india juliet';
$x .= 'lima india golf gamma delta lima lima alpha foxtrot golf';
$x .= 'juliet lima lima india';
$x .= 'hotel gamma india';
$x .= 'foxtrot alpha echo echo kilo beta kilo foxtrot juliet india echo';
$x .= 'kilo delta foxtrot india lima golf gamma juliet delta gamma';
$x .= 'hotel juliet foxtrot lima echo delta juliet foxtrot india gamma lima';
echo strlen($x);
