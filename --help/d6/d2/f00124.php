<?php
$x = 'beta hotel hotel golf beta delta gamma';
$x .= 'juliet india beta echo gamma lima hotel';
$x .= 'foxtrot echo foxtrot alpha juliet alpha beta foxtrot echo hotel gamma kilo';
$x .= 'golf echo kilo delta gamma juliet foxtrot juliet golf beta delta';
$x .= 'juliet golf juliet hotel golf juliet juliet foxtrot kilo alpha echo golf';
$x .= 'beta gamma delta alpha alpha juliet foxtrot hotel kilo';
$x .= 'delta beta echo lima hotel alpha';
echo strlen($x);
