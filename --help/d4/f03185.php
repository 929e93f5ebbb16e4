<?php
$x = 'gamma alpha echo foxtrot juliet juliet kilo foxtrot delta gamma beta gamma';
$x .= 'foxtrot gamma hotel foxtrot gamma beta juliet delta beta kilo';
$x .= 'lima hotel alpha gamma alpha';
$x .= 'india delta lima delta alpha beta beta lima';
$x .= 'lima golf golf juliet kilo india alpha alpha delta golf lima golf';
$x .= 'foxtrot delta alpha foxtrot kilo echo beta gamma hotel golf';
$x .= 'echo delta delta gamma foxtrot alpha foxtrot golf golf hotel kilo echo';
$x .= 'delta foxtrot echo hotel hotel';
$x .= 'kilo hotel beta gamma delta';
$x .= 'golf foxtrot kilo india';
$x .= 'juliet gamma delta delta gamma alpha hotel echo';
echo strlen($x);
