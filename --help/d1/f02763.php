<?php
$x = 'foxtrot gamma echo india golf golf juliet foxtrot juliet kilo foxtrot alpha';
$x .= 'foxtrot kilo foxtrot alpha lima';
$x .= 'hotel golf juliet golf hotel hotel beta golf';
$x .= 'gamma delta lima beta juliet delta lima alpha lima hotel beta';
$x .= 'lima juliet echo india foxtrot foxtrot gamma';
$x .= 'kilo india gamma india gamma alpha juliet';
$x .= 'foxtrot golf hotel kilo hotel hotel lima';
$x .= 'juliet alpha foxtrot india alpha';
$x .= 'beta lima juliet india golf india hotel';
$x .= 'golf gamma golf echo';
$x .= 'alpha lima hotel golf delta lima alpha hotel hotel';
$x .= 'beta lima alpha juliet lima foxtrot alpha foxtrot alpha india india';
$x .= 'lima juliet gamma';
$x .= 'hotel echo hotel india hotel juliet';
$x .= 'beta gamma lima delta beta delta echo golf alpha';
$x .= 'golf foxtrot juliet kilo delta india hotel gamma juliet';
echo strlen($x);
