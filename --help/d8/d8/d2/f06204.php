<?php
$x = 'foxtrot kilo golf alpha';
$x .= 'juliet echo delta gamma gamma india alpha juliet kilo juliet';
$x .= 'kilo alpha beta foxtrot india beta gamma gamma india kilo';
$x .= 'india hotel foxtrot echo foxtrot echo juliet foxtrot lima delta';
$x .= 'beta juliet india lima golf echo juliet echo lima alpha';
$x .= 'alpha echo hotel beta hotel gamma hotel kilo lima';
$x .= 'india india delta juliet gamma';
$x .= 'alpha alpha golf golf juliet';
$x .= 'echo beta golf alpha foxtrot india hotel golf';
$x .= 'alpha gamma foxtrot foxtrot golf delta lima kilo india hotel alpha beta';
$x .= 'gamma gamma golf juliet beta';
echo strlen($x);
