<?php
$x = 'juliet kilo lima gamma hotel echo gamma kilo alpha gamma alpha';
$x .= 'gamma echo gamma golf foxtrot delta india';
$x .= 'hotel alpha delta india delta gamma kilo';
echo strlen($x);
