<?php
$x = 'kilo hotel echo gamma kilo foxtrot foxtrot kilo golf hotel golf kilo';
$x .= 'kilo kilo foxtrot lima beta alpha kilo hotel juliet juliet';
echo strlen($x);
