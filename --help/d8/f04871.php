<?php
$x = 'beta juliet alpha alpha hotel lima beta gamma kilo delta';
$x .= 'lima echo hotel alpha kilo gamma foxtrot gamma alpha gamma';
echo strlen($x);
