<?php
$x = 'kilo india kilo juliet kilo kilo golf golf';
$x .= 'gamma lima india delta echo hotel golf hotel echo kilo juliet delta';
$x .= 'echo gamma india golf alpha alpha beta gamma echo gamma india echo';
$x .= 'golf beta alpha kilo india lima echo juliet juliet lima';
$x .= 'lima gamma foxtrot kilo india';
$x .= 'alpha hotel juliet delta echo beta delta india beta foxtrot beta';
$x .= 'echo foxtrot alpha alpha kilo alpha gamma hotel alpha india juliet';
echo strlen($x);
