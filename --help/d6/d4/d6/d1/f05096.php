<?php
$x = 'kilo echo lima kilo';
$x .= 'india hotel golf juliet beta gamma golf';
$x .= 'alpha delta echo hotel hotel alpha gamma golf india echo gamma';
$x .= 'india echo lima golf kilo golf delta kilo golf delta foxtrot';
$x .= 'gamma alpha gamma foxtrot gamma golf';
$x .= 'gamma delta kilo delta';
$x .= 'kilo india gamma lima beta lima golf alpha';
echo strlen($x);
