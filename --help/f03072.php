<?php
$x = 'golf india hotel lima echo echo delta kilo';
$x .= 'golf hotel golf';
$x .= 'foxtrot kilo kilo juliet foxtrot golf lima lima';
$x .= 'delta alpha lima';
$x .= 'gamma beta alpha foxtrot hotel echo lima lima india gamma foxtrot alpha';
$x .= 'alpha alpha gamma juliet beta foxtrot gamma delta lima lima';
$x .= 'hotel echo golf juliet kilo india lima hotel gamma hotel alpha';
$x .= 'india juliet juliet';
$x .= 'delta beta golf alpha lima alpha juliet foxtrot lima juliet';
$x .= 'echo kilo delta golf echo foxtrot echo echo';
echo strlen($x);
