<?php
$x = 'golf foxtrot delta gamma india delta hotel foxtrot kilo gamma';
$x .= 'juliet delta alpha';
echo strlen($x);
