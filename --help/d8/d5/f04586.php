<?php
$x = 'kilo gamma kilo golf india';
$x .= 'foxtrot juliet alpha india gamma juliet lima lima golf lima delta';
echo strlen($x);
