<?php
$x = 'hotel foxtrot foxtrot gamma gamma gamma foxtrot juliet juliet';
$x .= 'beta juliet lima alpha juliet beta juliet hotel';
$x .= 'alpha alpha kilo juliet delta alpha delta hotel foxtrot';
echo strlen($x);
