<?php
$x = 'golf india kilo hotel alpha beta foxtrot lima juliet india';
$x .= 'hotel gamma delta golf delta delta india';
$x .= 'delta golf foxtrot lima india gamma kilo delta beta';
$x .= 'echo india alpha hotel beta lima alpha';
$x .= 'foxtrot juliet gamma alpha lima gamma echo juliet gamma india';
$x .= 'golf juliet foxtrot echo echo alpha hotel';
echo strlen($x);
