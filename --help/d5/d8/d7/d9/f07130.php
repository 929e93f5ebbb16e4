<?php
$x = 'juliet hotel kilo hotel gamma beta delta gamma juliet';
$x .= 'juliet hotel alpha juliet golf kilo foxtrot india delta';
$x .= 'india beta kilo';
echo strlen($x);
