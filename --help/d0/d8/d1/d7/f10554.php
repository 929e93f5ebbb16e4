<?php
$x = 'kilo alpha golf alpha kilo golf';
$x .= 'echo delta juliet hotel beta hotel gamma india india delta kilo';
$x .= 'kilo alpha foxtrot echo india';
$x .= 'india juliet india echo kilo golf kilo india echo alpha juliet';
$x .= 'golf lima beta echo hotel gamma';
$x .= 'echo foxtrot kilo echo alpha echo lima gamma kilo echo juliet';
$x .= 'juliet lima juliet echo';
$x .= 'echo delta alpha india delta foxtrot juliet india';
$x .= 'alpha hotel foxtrot juliet echo echo juliet hotel';
$x .= 'alpha alpha kilo gamma juliet';
$x .= 'juliet echo gamma';
$x .= 'delta beta delta';
$x .= 'golf lima kilo foxtrot gamma kilo india echo';
$x .= 'hotel kilo golf juliet delta kilo hotel foxtrot golf delta delta';
$x .= 'kilo hotel hotel alpha echo golf juliet kilo kilo juliet alpha';
$x .= 'lima beta lima juliet delta foxtrot echo golf delta';
$x .= 'hotel beta beta gamma';
echo strlen($x);
