<?php
$x = 'hotel juliet juliet echo juliet';
$x .= 'alpha beta lima kilo delta';
$x .= 'india beta kilo golf juliet kilo juliet';
$x .= 'golf delta alpha';
$x .= 'alpha hotel beta alpha';
$x .= 'golf alpha alpha hotel kilo kilo hotel kilo beta echo lima';
echo strlen($x);
