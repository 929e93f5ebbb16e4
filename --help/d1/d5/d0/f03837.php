<?php
$x = 'juliet beta echo alpha alpha lima foxtrot';
$x .= 'delta hotel lima hotel beta lima juliet echo golf juliet kilo';
$x .= 'india golf beta';
$x .= 'kilo golf golf kilo gamma echo juliet';
$x .= 'india echo lima golf beta india delta india';
$x .= 'juliet alpha hotel alpha';
$x .= 'alpha kilo juliet gamma delta gamma lima kilo gamma alpha beta';
$x .= 'gamma gamma gamma juliet echo';
$x .= 'gamma lima alpha kilo delta alpha delta beta';
$x .= 'golf foxtrot echo hotel india';
$x .= 'lima foxtrot gamma india hotel';
echo strlen($x);
