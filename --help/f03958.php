<?php
$x = 'echo alpha lima hotel hotel echo alpha kilo delta echo beta';
$x .= 'gamma kilo hotel hotel foxtrot kilo juliet gamma';
$x .= 'india juliet gamma alpha gamma alpha india';
$x .= 'echo alpha kilo';
$x .= 'echo foxtrot hotel alpha lima echo delta juliet';
$x .= 'gamma foxtrot lima beta gamma kilo hotel echo foxtrot golf alpha india';
echo strlen($x);
