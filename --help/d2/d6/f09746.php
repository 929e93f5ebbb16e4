<?php
$x = 'lima hotel foxtrot lima lima gamma';
$x .= 'alpha juliet alpha beta';
$x .= 'hotel alpha kilo hotel juliet echo delta foxtrot juliet lima alpha kilo';
$x .= 'hotel kilo kilo golf kilo golf alpha juliet';
$x .= 'hotel juliet beta hotel alpha';
$x .= 'hotel foxtrot delta foxtrot foxtrot beta gamma echo foxtrot foxtrot alpha';
$x .= 'lima beta juliet';
$x .= 'kilo gamma hotel kilo';
$x .= 'alpha juliet india india delta lima kilo';
echo strlen($x);
