<?php
$x = 'gamma beta golf alpha alpha';
$x .= 'echo golf foxtrot gamma beta lima hotel alpha kilo alpha delta golf';
$x .= 'alpha delta hotel alpha juliet juliet';
echo strlen($x);
