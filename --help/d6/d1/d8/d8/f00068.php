<?php
$x = 'golf delta alpha foxtrot juliet hotel india gamma';
$x .= 'delta delta echo echo hotel echo gamma foxtrot gamma hotel alpha';
$x .= 'india delta juliet kilo';
$x .= 'beta gamma kilo golf alpha kilo golf gamma lima foxtrot lima';
$x .= 'beta beta alpha beta foxtrot delta india echo foxtrot';
$x .= 'golf lima alpha beta india echo juliet lima hotel golf kilo';
$x .= 'kilo gamma hotel hotel beta delta india';
$x .= 'golf lima lima hotel hotel beta golf';
$x .= 'gamma foxtrot gamma';
$x .= 'gamma beta golf foxtrot kilo alpha beta alpha';
$x .= 'kilo alpha alpha india hotel juliet gamma';
$x .= 'alpha lima gamma alpha echo echo';
echo strlen($x);
