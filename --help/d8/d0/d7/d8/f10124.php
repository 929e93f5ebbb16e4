<?php
$x = 'kilo india beta kilo kilo foxtrot beta lima beta echo';
$x .= 'gamma hotel gamma beta beta';
$x .= 'golf gamma gamma juliet golf lima delta echo golf india kilo';
$x .= 'hotel alpha golf india foxtrot';
$x .= 'juliet foxtrot juliet delta lima echo echo';
$x .= 'hotel gamma juliet foxtrot alpha';
$x .= 'alpha hotel india hotel';
$x .= 'juliet delta foxtrot lima';
$x .= 'delta lima kilo';
echo strlen($x);
