<?php
$x = 'echo alpha lima lima india gamma golf';
$x .= 'kilo hotel gamma foxtrot hotel golf lima juliet delta delta';
$x .= 'foxtrot kilo beta juliet foxtrot juliet juliet gamma alpha juliet foxtrot';
$x .= 'india foxtrot hotel alpha delta delta golf lima beta alpha kilo hotel';
$x .= 'echo lima alpha echo golf alpha';
$x .= 'india kilo beta kilo beta juliet gamma juliet echo foxtrot kilo hotel';
$x .= 'alpha echo echo alpha gamma alpha gamma beta hotel foxtrot india kilo';
$x .= 'golf foxtrot gamma alpha juliet alpha lima alpha beta alpha gamma india';
$x .= 'golf echo juliet';
$x .= 'golf echo alpha lima echo kilo gamma beta gamma delta';
echo strlen($x);
