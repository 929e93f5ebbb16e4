<?php
$x = 'echo kilo india foxtrot hotel gamma foxtrot beta golf';
$x .= 'echo gamma hotel hotel beta echo';
$x .= 'lima lima delta beta';
$x .= 'foxtrot delta india echo alpha kilo golf beta foxtrot';
$x .= 'foxtrot india lima hotel hotel juliet';
$x .= 'kilo echo golf';
$x .= 'juliet echo lima beta india foxtrot';
$x .= 'echo juliet juliet echo hotel';
$x .= 'kilo beta lima echo golf echo';
$x .= 'foxtrot beta foxtrot kilo';
$x .= 'alpha alpha kilo gamma beta india delta alpha hotel india beta echo';
$x .= 'echo golf foxtrot lima golf juliet lima beta kilo alpha lima';
echo strlen($x);
