<?php
$x = 'foxtrot juliet india foxtrot beta golf lima india hotel alpha';
$x .= 'echo echo delta foxtrot foxtrot foxtrot';
$x .= 'alpha gamma echo golf delta delta kilo alpha foxtrot kilo';
$x .= 'juliet delta alpha echo gamma alpha alpha kilo kilo echo delta beta';
$x .= 'beta foxtrot lima delta juliet india golf golf';
$x .= 'echo golf juliet foxtrot echo gamma india foxtrot kilo hotel';
$x .= 'lima alpha lima kilo hotel beta echo beta beta kilo delta';
$x .= 'gamma kilo india';
$x .= 'echo delta golf beta golf alpha hotel india beta india beta juliet';
$x .= 'india foxtrot golf foxtrot beta beta golf beta india';
$x .= 'hotel india golf kilo india';
echo strlen($x);
