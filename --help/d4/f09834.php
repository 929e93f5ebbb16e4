<?php
$x = 'lima echo golf';
$x .= 'india hotel alpha juliet gamma foxtrot beta';
$x .= 'lima kilo golf gamma golf alpha';
$x .= 'gamma india alpha gamma gamma hotel';
echo strlen($x);
