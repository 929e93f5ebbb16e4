<?php
$x = 'foxtrot golf kilo india gamma golf';
$x .= 'golf gamma golf lima juliet kilo alpha kilo';
$x .= 'foxtrot echo echo gamma gamma india';
$x .= 'india golf juliet kilo lima delta gamma golf';
$x .= 'juliet foxtrot juliet juliet';
$x .= 'india hotel kilo gamma delta juliet india';
$x .= 'delta hotel gamma alpha india';
$x .= 'india foxtrot beta juliet golf';
$x .= 'beta echo juliet echo juliet delta beta gamma gamma';
$x .= 'lima delta foxtrot alpha gamma gamma lima hotel juliet foxtrot echo';
$x .= 'golf beta beta';
$x .= 'india lima india india golf';
$x .= 'delta alpha kilo gamma alpha lima alpha';
$x .= 'echo gamma gamma gamma golf';
$x .= 'lima kilo kilo india gamma';
$x .= 'golf echo foxtrot juliet india';
echo strlen($x);
