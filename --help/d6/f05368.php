<?php
$x = 'india gamma lima golf gamma india';
$x .= 'delta delta alpha beta delta juliet';
$x .= 'golf gamma delta beta gamma gamma echo beta';
$x .= 'alpha alpha foxtrot delta';
$x .= 'delta gamma gamma india';
$x .= 'hotel india beta lima lima';
$x .= 'india kilo kilo gamma gamma hotel foxtrot india golf lima india delta';
$x .= 'hotel beta foxtrot foxtrot delta lima india delta alpha alpha';
$x .= 'hotel echo india lima alpha kilo gamma echo gamma echo juliet';
$x .= 'gamma lima juliet beta echo echo india lima kilo';
$x .= 'kilo delta beta juliet india golf echo india delta kilo gamma delta';
$x .= 'india echo beta alpha lima alpha beta foxtrot lima alpha';
$x .= 'echo lima golf golf gamma foxtrot';
$x .= 'india hotel lima gamma india beta juliet delta echo juliet india';
$x .= 'india india kilo';
$x .= 'delta beta kilo alpha hotel kilo';
$x .= 'beta delta lima lima';
echo strlen($x);
