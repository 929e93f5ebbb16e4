<?php
$x = 'golf delta beta echo delta juliet delta juliet';
$x .= 'hotel hotel hotel alpha';
$x .= 'delta kilo delta beta beta india india echo golf foxtrot';
$x .= 'india gamma lima foxtrot alpha beta';
$x .= 'gamma delta delta india';
$x .= 'echo hotel gamma delta';
$x .= 'india india gamma';
$x .= 'foxtrot lima echo';
$x .= 'golf beta alpha delta alpha echo alpha kilo lima kilo';
$x .= 'lima india foxtrot echo';
$x .= 'india beta delta india foxtrot juliet alpha gamma juliet gamma gamma echo';
$x .= 'kilo delta juliet juliet echo alpha alpha juliet gamma hotel alpha';
$x .= 'echo golf beta echo gamma beta';
$x .= 'golf hotel echo beta lima juliet lima lima foxtrot india hotel';
$x .= 'hotel beta juliet juliet hotel echo kilo juliet lima';
echo strlen($x);
