<?php
$x = 'delta juliet lima hotel lima kilo juliet gamma';
$x .= 'india foxtrot india golf india echo gamma echo foxtrot';
$x .= 'echo delta foxtrot delta foxtrot hotel india hotel foxtrot alpha hotel alpha';
$x .= 'alpha india golf alpha beta echo kilo india echo golf';
$x .= 'india india gamma echo foxtrot delta golf beta';
$x .= 'kilo kilo foxtrot juliet lima beta lima golf echo india';
$x .= 'india juliet kilo alpha echo hotel';
echo strlen($x);
