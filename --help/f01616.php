<?php
$x = 'juliet india foxtrot juliet foxtrot kilo hotel beta foxtrot';
$x .= 'kilo golf gamma gamma alpha kilo beta lima alpha delta';
echo strlen($x);
