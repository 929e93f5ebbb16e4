<?php
$x = 'beta juliet delta gamma gamma kilo golf foxtrot beta kilo';
$x .= 'echo echo golf echo gamma alpha juliet';
$x .= 'gamma beta hotel juliet beta golf';
$x .= 'beta kilo gamma india alpha kilo';
$x .= 'golf india lima lima hotel juliet alpha echo golf lima';
$x .= 'juliet beta echo golf';
$x .= 'delta gamma foxtrot foxtrot gamma kilo foxtrot lima';
echo strlen($x);
