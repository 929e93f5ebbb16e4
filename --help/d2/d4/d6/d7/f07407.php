<?php
$x = 'kilo golf delta gamma lima golf hotel juliet';
$x .= 'hotel lima juliet hotel';
$x .= 'juliet india alpha beta foxtrot kilo gamma golf alpha';
$x .= 'golf lima delta lima hotel kilo beta foxtrot lima delta hotel alpha';
$x .= 'india lima echo foxtrot gamma hotel golf gamma';
$x .= 'juliet foxtrot alpha beta juliet';
$x .= 'foxtrot india golf hotel foxtrot india gamma kilo echo juliet';
echo strlen($x);
