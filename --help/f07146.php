<?php
$x = 'foxtrot juliet alpha kilo alpha lima lima lima beta beta golf';
$x .= 'gamma foxtrot beta echo echo golf juliet gamma';
$x .= 'alpha juliet alpha juliet beta lima hotel golf foxtrot';
$x .= 'lima hotel beta gamma juliet gamma hotel echo juliet india';
$x .= 'juliet juliet india golf alpha delta alpha delta gamma delta india';
$x .= 'golf kilo gamma alpha alpha beta india';
$x .= 'delta gamma gamma alpha delta hotel';
$x .= 'delta gamma beta juliet india';
$x .= 'juliet lima golf india foxtrot hotel kilo kilo foxtrot kilo';
$x .= 'delta echo india hotel';
$x .= 'foxtrot golf echo delta';
$x .= 'kilo lima juliet kilo';
echo strlen($x);
