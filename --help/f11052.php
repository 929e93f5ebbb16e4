<?php
$x = 'lima lima india kilo lima beta';
$x .= 'juliet echo kilo foxtrot hotel golf lima';
$x .= 'delta juliet alpha hotel kilo';
$x .= 'alpha golf lima kilo india juliet delta';
$x .= 'alpha beta hotel';
$x .= 'delta beta beta gamma echo foxtrot alpha india gamma';
$x .= 'foxtrot golf hotel beta gamma gamma gamma';
$x .= 'hotel juliet gamma echo foxtrot beta india kilo kilo kilo';
$x .= 'kilo kilo delta echo kilo echo india gamma india hotel alpha delta';
echo strlen($x);
