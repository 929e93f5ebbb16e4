<?php
$x = 'beta india echo india';
$x .= 'lima gamma alpha lima india kilo echo echo beta india hotel';
$x .= 'lima alpha gamma india delta foxtrot';
$x .= 'echo gamma hotel juliet juliet hotel golf india hotel gamma';
$x .= 'india delta kilo echo lima golf delta lima india';
$x .= 'echo gamma gamma lima delta kilo';
$x .= 'kilo golf delta alpha gamma alpha india beta';
$x .= 'hotel alpha delta';
$x .= 'hotel foxtrot india';
$x .= 'golf hotel gamma kilo india lima golf foxtrot';
$x .= 'india kilo india kilo';
$x .= 'gamma beta beta lima golf gamma delta delta delta foxtrot beta';
$x .= 'juliet hotel foxtrot';
echo strlen($x);
