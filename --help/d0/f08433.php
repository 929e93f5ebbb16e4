<?php
$x = 'india delta beta foxtrot india';
$x .= 'alpha hotel golf india echo kilo golf gamma alpha';
$x .= 'gamma juliet beta echo';
$x .= 'alpha echo juliet delta india foxtrot lima gamma alpha';
$x .= 'foxtrot alpha golf delta';
$x .= 'foxtrot kilo gamma juliet kilo gamma india beta hotel juliet';
$x .= 'gamma kilo india alpha alpha alpha india lima alpha echo delta alpha';
$x .= 'alpha delta golf alpha beta gamma lima juliet india india';
$x .= 'beta delta juliet alpha lima juliet beta beta delta hotel juliet';
$x .= 'kilo alpha gamma india golf india kilo golf';
echo strlen($x);
