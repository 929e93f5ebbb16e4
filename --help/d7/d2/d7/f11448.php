<?php
$x = 'golf foxtrot golf delta hotel echo lima juliet golf hotel gamma juliet';
$x .= 'beta kilo beta echo lima alpha';
echo strlen($x);
