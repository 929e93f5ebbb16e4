<?php
$x = 'alpha echo gamma';
$x .= 'alpha echo foxtrot gamma';
$x .= 'india hotel kilo juliet beta kilo delta alpha juliet hotel lima gamma';
$x .= 'gamma hotel alpha golf echo';
echo strlen($x);
