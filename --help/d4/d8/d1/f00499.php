<?php
$x = 'kilo juliet delta echo foxtrot';
$x .= 'echo foxtrot gamma';
$x .= 'juliet hotel alpha';
$x .= 'alpha lima hotel india golf kilo hotel';
$x .= 'alpha foxtrot echo golf';
$x .= 'juliet hotel alpha golf gamma beta juliet juliet hotel';
$x .= 'kilo delta kilo delta';
$x .= 'echo juliet golf gamma lima hotel lima foxtrot foxtrot kilo india india';
$x .= 'foxtrot delta kilo lima india beta lima';
$x .= 'foxtrot alpha alpha juliet juliet';
$x .= 'foxtrot golf foxtrot foxtrot juliet lima alpha juliet echo';
$x .= 'alpha india kilo echo gamma echo beta lima golf echo';
$x .= 'hotel echo echo hotel gamma foxtrot juliet alpha gamma kilo golf alpha';
echo strlen($x);
