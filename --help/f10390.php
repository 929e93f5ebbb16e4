<?php
$x = 'kilo foxtrot golf kilo';
$x .= 'alpha echo echo lima foxtrot golf golf alpha delta';
$x .= 'kilo golf echo lima alpha kilo gamma';
$x .= 'hotel gamma alpha kilo echo alpha lima';
$x .= 'lima juliet beta juliet gamma';
$x .= 'beta echo beta gamma alpha kilo juliet kilo kilo';
$x .= 'india juliet india india alpha';
echo strlen($x);
