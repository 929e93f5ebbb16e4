<?php
$x = 'lima foxtrot foxtrot hotel lima delta beta beta gamma golf delta juliet';
$x .= 'hotel lima echo alpha alpha gamma gamma';
$x .= 'golf foxtrot gamma golf beta golf lima india beta';
$x .= 'alpha alpha india beta';
$x .= 'golf delta echo';
$x .= 'juliet kilo foxtrot foxtrot juliet kilo juliet hotel';
$x .= 'golf india hotel beta lima';
$x .= 'foxtrot hotel juliet echo lima hotel beta india delta';
$x .= 'foxtrot delta kilo alpha';
$x .= 'alpha foxtrot golf golf echo juliet lima echo';
$x .= 'delta foxtrot beta echo hotel india gamma lima foxtrot hotel hotel foxtrot';
$x .= 'hotel lima golf alpha india';
$x .= 'foxtrot delta alpha golf hotel hotel hotel india lima beta gamma';
$x .= 'kilo lima alpha beta juliet golf beta beta beta';
echo strlen($x);
