<?php
$x = 'juliet juliet kilo';
$x .= 'gamma foxtrot alpha juliet alpha hotel alpha alpha gamma beta golf india';
$x .= 'lima lima india lima kilo alpha delta foxtrot gamma beta';
$x .= 'alpha golf gamma juliet gamma alpha';
$x .= 'alpha juliet golf foxtrot juliet delta beta';
$x .= 'hotel gamma gamma india golf hotel echo juliet';
$x .= 'foxtrot delta juliet lima alpha alpha kilo beta hotel kilo';
$x .= 'india kilo echo gamma india golf golf';
echo strlen($x);
