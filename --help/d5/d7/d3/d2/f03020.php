<?php
$x = 'golf beta foxtrot beta echo';
$x .= 'lima delta gamma foxtrot delta';
echo strlen($x);
