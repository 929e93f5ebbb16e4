<?php
$x = 'gamma echo alpha echo alpha echo gamma india kilo';
$x .= 'gamma echo juliet india golf gamma';
$x .= 'foxtrot echo beta echo kilo beta juliet kilo echo beta';
$x .= 'echo hotel alpha hotel golf golf india beta delta alpha';
$x .= 'beta foxtrot india juliet';
$x .= 'juliet echo beta juliet lima foxtrot juliet delta golf echo kilo foxtrot';
$x .= 'golf foxtrot delta lima hotel foxtrot echo delta hotel echo beta echo';
$x .= 'kilo kilo juliet lima delta delta';
$x .= 'alpha lima beta foxtrot india';
echo strlen($x);
