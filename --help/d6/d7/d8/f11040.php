<?php
$x = 'india echo beta juliet echo alpha beta foxtrot juliet';
$x .= 'juliet echo alpha echo alpha';
$x .= 'juliet gamma lima golf gamma beta';
$x .= 'foxtrot echo echo golf';
$x .= 'foxtrot hotel kilo foxtrot india';
$x .= 'foxtrot echo echo echo alpha india delta kilo delta';
$x .= 'golf golf juliet alpha golf';
$x .= 'hotel golf kilo golf alpha juliet golf kilo delta india lima';
$x .= 'foxtrot kilo echo lima echo gamma kilo alpha delta juliet juliet kilo';
$x .= 'beta delta delta india india hotel foxtrot juliet india foxtrot beta';
$x .= 'echo alpha juliet alpha';
$x .= 'lima echo india juliet alpha juliet golf';
$x .= 'delta juliet golf india echo kilo golf echo';
$x .= 'kilo kilo gamma gamma beta lima hotel lima alpha';
$x .= 'alpha delta echo gamma kilo alpha gamma india foxtrot delta juliet';
$x .= 'hotel india juliet beta echo gamma kilo alpha hotel beta gamma delta';
$x .= 'echo beta golf hotel beta echo alpha delta beta hotel beta';
echo strlen($x);
