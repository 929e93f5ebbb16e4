<?php
$x = 'delta juliet juliet';
$x .= 'lima gamma lima kilo golf foxtrot lima beta gamma golf';
$x .= 'lima gamma gamma hotel echo juliet hotel kilo alpha gamma golf gamma';
echo strlen($x);
