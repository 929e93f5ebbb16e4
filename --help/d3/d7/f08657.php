<?php
$x = 'golf gamma india foxtrot hotel alpha echo kilo alpha delta india';
$x .= 'foxtrot golf india foxtrot foxtrot kilo gamma golf alpha';
$x .= 'delta lima golf echo foxtrot alpha alpha alpha kilo india';
$x .= 'foxtrot india foxtrot golf';
$x .= 'lima hotel hotel foxtrot india gamma';
$x .= 'lima india gamma delta echo india foxtrot kilo delta gamma kilo hotel';
$x .= 'foxtrot juliet kilo lima kilo hotel foxtrot hotel';
$x .= 'gamma juliet kilo echo india hotel foxtrot gamma foxtrot gamma echo gamma';
echo strlen($x);
