<?php
$x = 'hotel lima hotel golf hotel';
$x .= 'india delta golf india hotel golf juliet delta';
$x .= 'lima delta india juliet juliet lima golf golf india delta lima';
$x .= 'delta echo india gamma alpha echo juliet alpha kilo juliet';
$x .= 'alpha juliet foxtrot gamma kilo beta foxtrot alpha alpha lima';
$x .= 'alpha juliet echo delta alpha hotel kilo';
$x .= 'alpha kilo delta juliet echo kilo juliet delta';
$x .= 'juliet echo echo';
$x .= 'foxtrot golf delta india foxtrot foxtrot';
$x .= 'foxtrot juliet gamma juliet alpha alpha alpha india lima hotel';
$x .= 'india golf india hotel';
$x .= 'hotel beta gamma juliet beta india';
$x .= 'echo hotel lima hotel foxtrot alpha golf juliet echo';
$x .= 'golf alpha india echo india';
$x .= 'lima gamma gamma gamma echo juliet beta juliet beta juliet lima juliet';
$x .= 'kilo kilo juliet gamma kilo india gamma';
$x .= 'gamma hotel juliet gamma lima delta foxtrot juliet golf india';
echo strlen($x);
