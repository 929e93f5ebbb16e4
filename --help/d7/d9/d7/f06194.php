<?php
$x = 'foxtrot golf india kilo foxtrot gamma beta';
$x .= 'delta delta gamma lima foxtrot foxtrot';
$x .= 'alpha lima india hotel alpha hotel kilo kilo';
$x .= 'lima beta lima foxtrot india';
$x .= 'kilo delta juliet beta';
$x .= 'lima india golf kilo juliet beta kilo kilo beta hotel';
echo strlen($x);
