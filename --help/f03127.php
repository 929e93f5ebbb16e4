<?php
$x = 'golf delta juliet hotel echo juliet delta alpha kilo hotel kilo';
$x .= 'lima echo alpha delta gamma hotel beta kilo';
$x .= 'india lima lima hotel';
$x .= 'juliet hotel alpha';
$x .= 'hotel lima golf gamma echo';
$x .= 'delta delta beta juliet golf';
$x .= 'india beta lima india';
$x .= 'beta delta hotel';
$x .= 'alpha beta beta juliet beta alpha hotel india';
echo strlen($x);
