<?php
$x = 'delta india beta lima kilo hotel';
$x .= 'golf golf foxtrot lima foxtrot lima gamma india alpha alpha';
$x .= 'echo foxtrot lima beta juliet echo juliet';
$x .= 'lima lima lima delta golf hotel echo delta echo foxtrot juliet';
$x .= 'lima kilo beta beta india kilo';
$x .= 'juliet echo juliet delta india';
$x .= 'hotel alpha delta alpha delta gamma india foxtrot alpha alpha india kilo';
echo strlen($x);
