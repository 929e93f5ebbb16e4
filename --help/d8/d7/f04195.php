<?php
$x = 'kilo beta juliet delta gamma golf beta juliet';
$x .= 'delta delta kilo delta india alpha';
$x .= 'foxtrot india juliet golf lima echo foxtrot juliet';
echo strlen($x);
