<?php
$x = 'delta kilo juliet india juliet beta echo foxtrot';
$x .= 'juliet foxtrot kilo';
$x .= 'kilo lima golf alpha golf lima gamma alpha';
$x .= 'hotel echo juliet alpha delta alpha alpha juliet beta';
$x .= 'gamma delta echo foxtrot delta gamma alpha kilo alpha';
$x .= 'juliet kilo india juliet alpha lima delta gamma';
$x .= 'india gamma juliet lima delta alpha juliet alpha gamma hotel gamma';
$x .= 'alpha kilo lima alpha juliet delta';
$x .= 'alpha juliet alpha beta hotel';
$x .= 'alpha india echo foxtrot golf echo';
$x .= 'alpha alpha echo india india hotel';
$x .= 'hotel echo echo lima golf delta beta hotel lima foxtrot india echo';
$x .= 'hotel alpha golf foxtrot golf';
echo strlen($x);
