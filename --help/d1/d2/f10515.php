<?php
$x = 'golf gamma lima delta beta golf juliet gamma echo juliet';
$x .= 'foxtrot delta beta echo golf echo india kilo golf foxtrot hotel';
$x .= 'delta gamma echo beta hotel';
echo strlen($x);
