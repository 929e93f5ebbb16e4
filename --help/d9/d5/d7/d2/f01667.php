<?php
$x = 'india beta india echo beta india';
$x .= 'echo delta hotel kilo beta';
$x .= 'india juliet echo kilo delta echo delta delta delta';
$x .= 'echo foxtrot golf hotel juliet echo echo beta echo gamma lima';
$x .= 'gamma gamma beta hotel india delta golf juliet beta lima juliet alpha';
$x .= 'foxtrot foxtrot foxtrot echo juliet lima kilo hotel lima alpha beta';
$x .= 'foxtrot lima hotel foxtrot golf beta alpha';
$x .= 'golf foxtrot alpha alpha';
$x .= 'foxtrot gamma delta lima kilo echo foxtrot delta juliet delta echo';
$x .= 'lima beta beta gamma delta alpha';
echo strlen($x);
