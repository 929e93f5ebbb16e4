<?php
$x = 'juliet golf hotel beta lima beta juliet lima golf';
$x .= 'india alpha lima india delta lima';
$x .= 'delta hotel kilo alpha india hotel kilo gamma beta delta kilo';
$x .= 'india hotel echo foxtrot';
$x .= 'gamma kilo hotel foxtrot foxtrot';
$x .= 'gamma delta hotel hotel lima kilo echo juliet hotel alpha';
$x .= 'foxtrot kilo hotel alpha echo hotel golf beta lima foxtrot juliet kilo';
$x .= 'beta foxtrot gamma kilo juliet juliet beta';
$x .= 'gamma juliet delta delta alpha lima';
$x .= 'juliet juliet lima india delta juliet';
$x .= 'kilo beta gamma hotel gamma foxtrot foxtrot gamma kilo lima';
echo strlen($x);
