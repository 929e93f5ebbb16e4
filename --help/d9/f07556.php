<?php
$x = 'golf gamma lima echo alpha delta beta kilo india golf india gamma';
$x .= 'india kilo foxtrot golf alpha gamma';
$x .= 'lima india golf india juliet foxtrot kilo delta india gamma alpha lima';
$x .= 'kilo india juliet gamma golf gamma alpha echo delta juliet alpha kilo';
$x .= 'india alpha foxtrot gamma juliet golf';
$x .= 'beta lima echo gamma foxtrot hotel kilo delta kilo echo';
$x .= 'lima beta lima delta';
$x .= 'foxtrot gamma beta hotel beta hotel gamma alpha';
$x .= 'beta delta hotel hotel alpha kilo hotel juliet';
$x .= 'gamma india beta';
$x .= 'gamma kilo juliet india echo delta hotel juliet lima lima';
echo strlen($x);
