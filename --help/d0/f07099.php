<?php
$x = 'lima echo hotel hotel golf hotel golf hotel foxtrot';
$x .= 'beta juliet beta lima juliet kilo foxtrot gamma hotel juliet alpha golf';
$x .= 'alpha kilo delta gamma juliet alpha foxtrot india india foxtrot';
$x .= 'foxtrot india delta';
$x .= 'lima beta india foxtrot delta echo beta golf alpha kilo foxtrot';
$x .= 'juliet gamma beta echo golf golf juliet gamma golf kilo echo hotel';
$x .= 'lima foxtrot india juliet';
$x .= 'beta hotel gamma gamma kilo hotel alpha kilo foxtrot';
$x .= 'golf lima hotel gamma echo hotel kilo alpha alpha';
echo strlen($x);
