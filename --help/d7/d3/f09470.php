<?php
$x = 'echo juliet india echo kilo india gamma kilo';
$x .= 'delta india foxtrot';
$x .= 'india foxtrot kilo golf golf golf india delta beta echo juliet';
$x .= 'india echo hotel gamma gamma delta kilo hotel juliet foxtrot juliet hotel';
$x .= 'alpha echo beta hotel alpha gamma delta alpha juliet foxtrot beta alpha';
$x .= 'foxtrot foxtrot delta kilo';
$x .= 'kilo golf foxtrot delta kilo india gamma india alpha juliet juliet';
$x .= 'india golf gamma golf alpha alpha alpha echo lima golf gamma';
$x .= 'india delta gamma alpha lima delta alpha delta juliet hotel echo delta';
echo strlen($x);
