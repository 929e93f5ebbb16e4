<?php
$x = 'hotel alpha alpha delta foxtrot golf delta foxtrot lima kilo';
$x .= 'lima echo golf echo foxtrot hotel india alpha india';
$x .= 'golf hotel foxtrot india lima kilo beta gamma lima golf lima';
$x .= 'beta gamma lima delta kilo delta';
echo strlen($x);
