<?php
$x = 'alpha beta beta juliet foxtrot hotel kilo juliet alpha golf india';
$x .= 'beta gamma kilo gamma golf delta echo gamma beta golf lima juliet';
$x .= 'juliet kilo alpha foxtrot kilo delta hotel india golf alpha gamma';
$x .= 'golf foxtrot juliet echo juliet alpha lima golf hotel';
echo strlen($x);
