<?php
$x = 'kilo foxtrot delta delta';
$x .= 'golf juliet kilo gamma foxtrot echo foxtrot';
$x .= 'india echo echo juliet alpha delta golf kilo beta';
$x .= 'juliet alpha hotel golf beta delta juliet alpha hotel india';
$x .= 'india foxtrot delta foxtrot juliet juliet hotel';
$x .= 'gamma delta juliet echo lima echo';
$x .= 'delta hotel kilo kilo hotel kilo';
$x .= 'beta echo beta lima delta beta golf';
$x .= 'foxtrot juliet echo kilo';
$x .= 'foxtrot delta kilo india lima kilo india';
$x .= 'foxtrot delta golf golf';
$x .= 'golf gamma alpha echo delta juliet juliet hotel alpha';
$x .= 'juliet echo juliet juliet alpha gamma lima alpha';
$x .= 'juliet gamma beta golf foxtrot juliet golf juliet delta delta lima hotel';
$x .= 'golf kilo kilo india hotel kilo juliet golf lima';
echo strlen($x);
