<?php
$x = 'echo gamma delta foxtrot lima delta alpha echo';
$x .= 'echo kilo foxtrot echo delta delta';
$x .= 'foxtrot foxtrot delta echo foxtrot lima alpha lima india echo delta gamma';
$x .= 'hotel hotel golf echo india hotel';
$x .= 'echo delta delta delta beta beta';
$x .= 'gamma lima hotel lima foxtrot echo lima beta';
$x .= 'delta delta alpha kilo hotel hotel';
$x .= 'gamma beta lima foxtrot echo';
$x .= 'alpha delta alpha gamma beta echo beta';
$x .= 'hotel india golf alpha delta delta delta delta delta kilo';
$x .= 'juliet juliet lima hotel india golf gamma';
$x .= 'gamma golf india';
$x .= 'juliet foxtrot india delta juliet india juliet';
$x .= 'india hotel gamma hotel foxtrot juliet foxtrot gamma golf delta beta alpha';
$x .= 'echo foxtrot delta kilo alpha alpha golf hotel alpha juliet';
$x .= 'delta gamma beta india alpha golf golf';
$x .= 'echo lima golf gamma echo hotel lima delta india gamma kilo';
echo strlen($x);
