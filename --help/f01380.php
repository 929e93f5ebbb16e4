<?php
$x = 'beta golf golf';
$x .= 'beta alpha beta golf beta beta gamma hotel gamma gamma';
$x .= 'india echo alpha echo foxtrot';
$x .= 'beta gamma kilo gamma gamma lima beta echo echo lima';
$x .= 'foxtrot lima alpha golf golf alpha golf golf echo hotel alpha india';
$x .= 'juliet lima hotel juliet india gamma';
$x .= 'gamma gamma beta beta';
$x .= 'delta gamma india gamma lima juliet foxtrot beta lima lima delta';
$x .= 'juliet india kilo';
$x .= 'hotel hotel foxtrot gamma kilo gamma echo gamma lima';
$x .= 'echo india echo india';
$x .= 'lima golf echo echo delta alpha lima juliet juliet';
$x .= 'golf delta echo kilo hotel gamma echo foxtrot foxtrot foxtrot alpha';
$x .= 'golf india alpha lima kilo juliet kilo gamma delta beta juliet';
$x .= 'kilo india india echo delta india golf delta juliet gamma';
$x .= 'lima delta delta kilo foxtrot';
$x .= 'delta gamma beta gamma foxtrot gamma';
echo strlen($x);
