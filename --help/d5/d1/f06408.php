<?php
$x = 'beta foxtrot india alpha golf beta kilo juliet foxtrot echo';
$x .= 'gamma delta echo';
$x .= 'kilo hotel juliet alpha india hotel lima kilo alpha lima juliet';
$x .= 'foxtrot juliet golf kilo kilo kilo gamma hotel gamma kilo golf gamma';
$x .= 'foxtrot gamma kilo gamma alpha echo hotel alpha gamma golf foxtrot hotel';
$x .= 'gamma foxtrot kilo lima';
$x .= 'echo india gamma gamma hotel golf alpha';
$x .= 'alpha echo foxtrot delta juliet india kilo alpha alpha lima echo lima';
$x .= 'delta hotel india hotel lima echo kilo alpha foxtrot juliet delta gamma';
$x .= 'echo hotel lima foxtrot beta golf echo golf';
$x .= 'beta gamma gamma kilo india';
$x .= 'echo juliet gamma alpha india juliet juliet juliet gamma foxtrot juliet';
$x .= 'delta gamma delta golf golf echo lima india juliet alpha lima delta';
echo strlen($x);
