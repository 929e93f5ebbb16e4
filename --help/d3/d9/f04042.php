<?php
$x = 'beta india gamma gamma kilo delta alpha hotel';
$x .= 'kilo india delta hotel foxtrot golf delta';
echo strlen($x);
