<?php
$x = 'echo gamma juliet delta alpha alpha lima delta juliet golf lima';
$x .= 'gamma delta india kilo juliet delta echo alpha hotel alpha india';
$x .= 'echo golf juliet juliet golf india juliet';
$x .= 'kilo foxtrot juliet kilo gamma';
$x .= 'golf india lima delta beta gamma echo alpha golf';
echo strlen($x);
