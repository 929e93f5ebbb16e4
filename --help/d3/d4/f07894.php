<?php
$x = 'alpha alpha india alpha india kilo beta delta beta';
$x .= 'gamma alpha kilo beta juliet kilo india beta lima';
$x .= 'india gamma india juliet foxtrot echo delta juliet foxtrot';
$x .= 'juliet kilo hotel beta echo india juliet delta foxtrot delta echo beta';
$x .= 'delta india gamma';
$x .= 'echo foxtrot juliet india golf delta alpha';
$x .= 'hotel juliet lima golf golf beta alpha golf kilo';
echo strlen($x);
