<?php
$x = 'golf india gamma juliet echo hotel echo delta gamma beta';
$x .= 'alpha alpha golf golf delta delta';
$x .= 'hotel kilo gamma kilo beta lima golf';
$x .= 'delta echo juliet india foxtrot gamma foxtrot';
$x .= 'juliet juliet alpha hotel echo golf alpha';
$x .= 'india echo alpha';
$x .= 'kilo india beta delta lima beta';
$x .= 'alpha delta lima india hotel hotel';
$x .= 'juliet hotel india lima beta';
$x .= 'echo lima beta echo kilo golf golf foxtrot';
$x .= 'juliet delta golf kilo alpha kilo alpha delta delta beta foxtrot kilo';
$x .= 'delta lima lima kilo kilo';
$x .= 'alpha gamma kilo foxtrot golf kilo echo';
$x .= 'alpha golf juliet lima beta golf alpha lima';
$x .= 'india beta alpha golf beta echo delta lima';
$x .= 'golf beta echo golf';
echo strlen($x);
