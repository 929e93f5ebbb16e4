<?php
$x = 'golf india echo gamma';
$x .= 'gamma juliet beta gamma alpha alpha juliet';
$x .= 'india alpha foxtrot kilo india hotel';
$x .= 'delta echo delta kilo hotel juliet alpha hotel india india alpha gamma';
$x .= 'gamma lima golf alpha lima alpha beta';
$x .= 'kilo kilo beta echo kilo echo kilo beta india beta echo foxtrot';
$x .= 'alpha gamma hotel gamma lima lima golf gamma gamma juliet delta';
$x .= 'lima echo india kilo india';
$x .= 'alpha beta echo delta india juliet juliet echo golf';
$x .= 'alpha foxtrot echo beta golf juliet india alpha beta lima';
$x .= 'alpha golf hotel hotel alpha foxtrot india foxtrot golf india golf hotel';
$x .= 'echo gamma gamma';
$x .= 'echo beta golf beta lima alpha';
$x .= 'kilo beta golf delta golf kilo delta echo echo alpha lima';
$x .= 'gamma beta alpha foxtrot juliet lima golf echo foxtrot beta';
$x .= 'lima lima lima echo gamma hotel gamma';
echo strlen($x);
