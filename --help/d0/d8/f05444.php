<?php
$x = 'kilo india foxtrot foxtrot juliet';
$x .= 'hotel alpha kilo delta gamma juliet hotel lima';
$x .= 'alpha golf alpha india india kilo';
$x .= 'echo gamma delta beta golf gamma';
$x .= 'beta lima alpha kilo alpha golf';
$x .= 'echo kilo kilo alpha india hotel';
$x .= 'golf beta kilo india juliet foxtrot echo kilo';
$x .= 'delta india india echo alpha alpha lima hotel foxtrot alpha';
$x .= 'foxtrot golf kilo echo golf beta beta juliet';
$x .= 'echo golf hotel foxtrot lima';
$x .= 'lima lima kilo golf foxtrot juliet lima hotel';
$x .= 'echo foxtrot golf';
$x .= 'echo echo beta lima alpha lima';
echo strlen($x);
