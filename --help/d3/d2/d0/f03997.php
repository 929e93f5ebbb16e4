<?php
$x = 'foxtrot juliet india lima golf gamma gamma lima echo lima foxtrot hotel';
$x .= 'kilo delta delta alpha india kilo golf kilo lima delta india';
$x .= 'gamma beta kilo';
$x .= 'gamma golf beta beta kilo foxtrot india kilo';
echo strlen($x);
