<?php
$x = 'golf gamma beta';
$x .= 'beta delta delta delta golf foxtrot hotel';
$x .= 'kilo india alpha juliet';
$x .= 'golf gamma kilo delta lima alpha echo juliet';
echo strlen($x);
