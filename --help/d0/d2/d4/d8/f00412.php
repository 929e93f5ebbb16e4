<?php
$x = 'india foxtrot gamma juliet kilo beta lima india delta golf hotel foxtrot';
$x .= 'hotel hotel beta beta juliet';
$x .= 'foxtrot hotel foxtrot delta lima juliet kilo hotel lima golf';
$x .= 'alpha alpha kilo gamma gamma delta alpha alpha';
$x .= 'hotel foxtrot lima lima juliet beta golf kilo hotel hotel juliet alpha';
echo strlen($x);
