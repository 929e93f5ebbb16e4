<?php
$x = 'golf kilo foxtrot echo lima foxtrot india juliet golf alpha lima delta';
$x .= 'india kilo echo echo foxtrot beta kilo india alpha golf kilo';
$x .= 'hotel lima golf kilo kilo lima golf gamma';
$x .= 'kilo hotel alpha';
$x .= 'echo golf foxtrot delta juliet kilo lima';
$x .= 'alpha echo hotel beta juliet alpha lima foxtrot beta alpha golf foxtrot';
$x .= 'alpha kilo golf foxtrot kilo alpha alpha foxtrot kilo';
echo strlen($x);
