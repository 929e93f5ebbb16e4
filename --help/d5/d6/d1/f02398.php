<?php
$x = 'hotel alpha juliet delta alpha foxtrot beta hotel kilo';
$x .= 'hotel india kilo delta gamma beta foxtrot';
$x .= 'gamma delta delta golf foxtrot golf alpha alpha hotel lima';
$x .= 'gamma lima beta lima';
$x .= 'india hotel kilo beta foxtrot kilo hotel';
$x .= 'alpha foxtrot beta';
$x .= 'golf gamma foxtrot kilo gamma lima foxtrot golf delta kilo foxtrot juliet';
$x .= 'india lima lima alpha kilo india';
echo strlen($x);
