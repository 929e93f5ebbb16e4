<?php
$x = 'echo foxtrot kilo gamma gamma beta juliet india alpha kilo golf';
$x .= 'alpha foxtrot lima golf foxtrot juliet golf lima hotel juliet';
$x .= 'alpha delta kilo lima kilo';
$x .= 'hotel gamma kilo gamma alpha lima';
$x .= 'delta kilo echo delta beta foxtrot';
$x .= 'lima delta beta beta alpha hotel';
$x .= 'kilo juliet alpha india foxtrot echo lima hotel echo echo echo golf';
$x .= 'golf gamma gamma foxtrot kilo echo';
$x .= 'alpha juliet echo lima golf';
$x .= 'india echo india juliet india foxtrot delta juliet alpha kilo lima echo';
$x .= 'foxtrot beta beta lima alpha kilo beta juliet';
$x .= 'echo foxtrot delta';
$x .= 'kilo beta beta hotel lima gamma';
echo strlen($x);
