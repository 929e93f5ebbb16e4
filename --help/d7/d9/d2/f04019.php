<?php
$x = 'foxtrot foxtrot gamma gamma alpha';
$x .= 'alpha hotel gamma golf hotel juliet india alpha delta delta india';
$x .= 'hotel kilo gamma beta';
$x .= 'india hotel india juliet hotel hotel kilo foxtrot';
$x .= 'kilo echo golf delta hotel echo juliet gamma';
echo strlen($x);
