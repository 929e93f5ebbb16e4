<?php
$x = 'lima delta juliet kilo juliet foxtrot gamma lima juliet gamma';
$x .= 'foxtrot echo lima gamma foxtrot gamma gamma beta foxtrot';
$x .= 'kilo foxtrot beta';
$x .= 'hotel lima kilo alpha kilo lima echo lima kilo';
$x .= 'delta golf delta golf juliet gamma beta gamma hotel india alpha gamma';
$x .= 'delta echo india echo kilo juliet';
$x .= 'gamma beta golf hotel lima hotel';
$x .= 'echo alpha india kilo hotel kilo beta india gamma';
$x .= 'juliet india foxtrot';
$x .= 'beta delta delta delta';
$x .= 'juliet juliet echo beta';
$x .= 'golf kilo foxtrot india juliet beta delta hotel foxtrot';
echo strlen($x);
