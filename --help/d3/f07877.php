<?php
$x = 'echo juliet hotel';
$x .= 'alpha gamma hotel foxtrot gamma beta kilo kilo';
echo strlen($x);
