<?php
$x = 'foxtrot gamma kilo gamma foxtrot foxtrot delta juliet alpha india';
$x .= 'foxtrot lima lima hotel beta india alpha gamma beta delta delta';
$x .= 'hotel india india beta delta';
$x .= 'foxtrot alpha hotel';
$x .= 'delta juliet alpha lima delta delta';
$x .= 'beta gamma delta';
$x .= 'echo golf gamma delta alpha gamma';
$x .= 'delta echo beta beta';
echo strlen($x);
