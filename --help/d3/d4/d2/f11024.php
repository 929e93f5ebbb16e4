<?php
$x = 'alpha gamma india golf gamma';
$x .= 'kilo juliet alpha echo foxtrot echo';
$x .= 'lima foxtrot foxtrot gamma echo foxtrot delta golf foxtrot delta hotel';
$x .= 'alpha alpha hotel alpha';
$x .= 'juliet beta golf india golf juliet beta hotel';
$x .= 'foxtrot lima hotel juliet echo';
$x .= 'india delta hotel foxtrot';
$x .= 'juliet delta golf india hotel lima beta';
$x .= 'juliet alpha delta echo juliet gamma lima juliet';
$x .= 'golf hotel india delta gamma juliet gamma';
echo strlen($x);
