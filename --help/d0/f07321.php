<?php
$x = 'delta alpha delta alpha';
$x .= 'juliet golf kilo hotel kilo india';
$x .= 'hotel alpha india india beta kilo hotel echo';
$x .= 'beta kilo lima india hotel kilo juliet';
echo strlen($x);
