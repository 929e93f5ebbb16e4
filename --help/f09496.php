<?php
$x = 'alpha delta beta echo juliet golf echo foxtrot';
$x .= 'kilo hotel golf echo beta beta echo india beta foxtrot juliet hotel';
$x .= 'juliet echo gamma gamma';
$x .= 'hotel foxtrot gamma juliet gamma juliet';
$x .= 'juliet foxtrot alpha';
$x .= 'golf gamma hotel hotel hotel foxtrot alpha juliet juliet';
$x .= 'golf lima alpha gamma kilo beta golf';
echo strlen($x);
