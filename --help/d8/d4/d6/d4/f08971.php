<?php
$x = 'echo alpha alpha golf india';
$x .= 'juliet juliet echo india gamma alpha kilo alpha alpha lima juliet';
$x .= 'echo golf kilo alpha golf golf foxtrot golf juliet juliet juliet';
$x .= 'gamma golf india';
$x .= 'delta foxtrot beta kilo foxtrot hotel golf alpha golf beta india';
$x .= 'gamma golf golf alpha beta alpha beta lima alpha';
$x .= 'echo alpha juliet juliet india india india';
$x .= 'beta echo golf echo echo echo delta hotel alpha echo hotel';
$x .= 'juliet echo lima kilo';
$x .= 'echo golf lima india lima lima golf delta';
$x .= 'echo golf lima lima india lima';
$x .= 'echo delta india alpha golf alpha lima kilo delta hotel juliet golf';
echo strlen($x);
