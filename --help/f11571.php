<?php
$x = 'juliet india beta';
$x .= 'foxtrot delta lima lima kilo india golf echo juliet kilo';
$x .= 'india golf delta gamma gamma delta beta foxtrot delta alpha';
$x .= 'hotel foxtrot india golf';
$x .= 'india india delta foxtrot india lima delta juliet kilo india alpha';
$x .= 'kilo juliet delta';
$x .= 'alpha delta india gamma alpha juliet hotel golf hotel foxtrot alpha delta';
echo strlen($x);
