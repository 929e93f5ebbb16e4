<?php
$x = 'kilo golf foxtrot juliet';
$x .= 'golf kilo foxtrot gamma foxtrot';
echo strlen($x);
