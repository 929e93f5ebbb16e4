<?php
$x = 'hotel alpha golf gamma delta golf';
$x .= 'kilo foxtrot golf alpha golf hotel beta lima delta juliet kilo';
$x .= 'hotel echo foxtrot delta lima lima delta';
$x .= 'beta foxtrot gamma kilo juliet kilo alpha india alpha gamma delta juliet';
$x .= 'kilo juliet juliet lima lima alpha golf gamma delta beta';
$x .= 'lima hotel kilo golf kilo kilo foxtrot hotel alpha alpha';
echo strlen($x);
