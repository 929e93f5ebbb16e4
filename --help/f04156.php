<?php
$x = 'juliet hotel kilo hotel alpha kilo';
$x .= 'alpha echo hotel kilo foxtrot hotel lima gamma';
$x .= 'alpha kilo golf delta golf gamma golf golf gamma echo foxtrot alpha';
$x .= 'delta kilo foxtrot lima alpha gamma';
$x .= 'kilo delta india gamma delta hotel golf golf foxtrot gamma';
$x .= 'alpha beta gamma golf hotel golf juliet foxtrot kilo beta';
$x .= 'echo delta echo alpha lima india hotel';
echo strlen($x);
