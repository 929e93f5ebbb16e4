<?php
$x = 'gamma lima delta kilo juliet';
$x .= 'india kilo foxtrot juliet gamma kilo';
$x .= 'foxtrot foxtrot juliet india foxtrot alpha beta lima delta kilo';
$x .= 'delta kilo beta golf foxtrot hotel alpha';
echo strlen($x);
