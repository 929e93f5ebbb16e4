<?php
$x = 'lima kilo delta alpha golf kilo';
$x .= 'kilo delta gamma hotel';
$x .= 'echo alpha hotel kilo golf';
$x .= 'echo echo alpha beta golf foxtrot lima';
$x .= 'foxtrot foxtrot alpha juliet hotel golf beta alpha';
$x .= 'alpha alpha india delta';
$x .= 'lima juliet lima';
$x .= 'lima lima kilo foxtrot kilo echo';
$x .= 'foxtrot beta beta juliet beta golf golf echo';
echo strlen($x);
