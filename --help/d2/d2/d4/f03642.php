<?php
$x = 'echo delta foxtrot echo juliet alpha alpha india lima hotel beta';
$x .= 'foxtrot alpha beta lima hotel echo hotel kilo lima foxtrot juliet';
$x .= 'india juliet gamma echo echo delta golf gamma juliet hotel golf india';
$x .= 'india alpha kilo gamma kilo juliet';
$x .= 'india foxtrot delta gamma';
$x .= 'gamma kilo delta foxtrot';
echo strlen($x);
