<?php
$x = 'juliet kilo golf alpha golf golf echo';
$x .= 'alpha kilo beta kilo alpha kilo gamma';
echo strlen($x);
