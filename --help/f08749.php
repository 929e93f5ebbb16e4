<?php
$x = 'gamma echo delta juliet hotel hotel echo juliet';
$x .= 'golf foxtrot foxtrot india kilo beta india foxtrot golf india';
$x .= 'delta beta juliet echo alpha beta golf delta india';
$x .= 'golf delta hotel juliet kilo';
$x .= 'india juliet gamma hotel';
$x .= 'india gamma beta lima';
$x .= 'echo golf lima alpha india beta gamma india foxtrot gamma';
$x .= 'alpha beta hotel alpha kilo lima lima';
$x .= 'delta hotel golf lima lima juliet';
$x .= 'kilo alpha juliet india hotel juliet juliet golf';
$x .= 'alpha echo lima juliet lima golf';
echo strlen($x);
