<?php
$x = 'lima hotel beta kilo golf alpha lima delta';
$x .= 'gamma delta gamma delta foxtrot kilo';
$x .= 'alpha echo foxtrot juliet';
$x .= 'delta juliet echo foxtrot hotel beta echo foxtrot';
$x .= 'juliet hotel india foxtrot india hotel kilo';
$x .= 'lima kilo beta alpha gamma kilo kilo hotel beta kilo gamma';
echo strlen($x);
