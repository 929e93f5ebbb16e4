<?php
$x = 'gamma delta beta foxtrot juliet golf echo hotel golf golf juliet';
$x .= 'juliet delta kilo hotel kilo hotel beta india';
$x .= 'delta gamma juliet echo golf lima lima delta';
$x .= 'lima kilo echo beta alpha echo kilo';
$x .= 'alpha beta beta golf beta juliet';
$x .= 'gamma echo golf';
$x .= 'gamma kilo beta lima lima hotel gamma lima india';
$x .= 'delta gamma beta foxtrot hotel gamma';
$x .= 'juliet golf india lima alpha india hotel';
$x .= 'alpha lima kilo kilo gamma alpha golf';
$x .= 'india beta delta gamma';
$x .= 'gamma kilo kilo foxtrot beta foxtrot alpha kilo';
echo strlen($x);
