<?php
$x = 'kilo kilo beta lima golf echo delta echo';
$x .= 'lima lima kilo foxtrot juliet echo beta alpha beta kilo foxtrot';
$x .= 'lima delta alpha hotel beta golf hotel alpha kilo lima gamma';
$x .= 'juliet alpha foxtrot';
$x .= 'hotel kilo echo gamma india gamma hotel alpha gamma echo beta gamma';
$x .= 'kilo golf gamma';
$x .= 'foxtrot echo lima lima kilo juliet juliet delta foxtrot hotel india alpha';
$x .= 'foxtrot alpha juliet hotel alpha juliet juliet';
$x .= 'echo delta india foxtrot golf lima alpha';
$x .= 'gamma kilo echo kilo juliet india foxtrot';
$x .= 'golf foxtrot alpha juliet beta alpha india gamma beta foxtrot';
echo strlen($x);
