<?php
$x = 'foxtrot gamma kilo';
$x .= 'india kilo alpha lima delta gamma india';
$x .= 'echo lima foxtrot india kilo lima gamma foxtrot gamma gamma juliet';
$x .= 'foxtrot india hotel echo hotel golf juliet beta';
$x .= 'gamma hotel hotel echo juliet kilo lima gamma echo delta';
$x .= 'kilo delta echo india gamma hotel hotel foxtrot gamma';
$x .= 'kilo beta golf echo foxtrot golf lima golf golf';
echo strlen($x);
