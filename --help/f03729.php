<?php
$x = 'gamma india alpha kilo india india juliet kilo';
$x .= 'kilo gamma lima india golf kilo hotel echo lima delta';
$x .= 'lima gamma beta juliet foxtrot lima';
$x .= 'hotel foxtrot foxtrot hotel alpha echo juliet alpha';
$x .= 'golf lima beta juliet lima lima gamma juliet delta delta juliet';
$x .= 'lima alpha india juliet beta hotel';
$x .= 'gamma gamma gamma gamma delta juliet juliet alpha delta delta hotel';
$x .= 'golf hotel juliet juliet juliet delta hotel kilo beta delta kilo';
echo strlen($x);
