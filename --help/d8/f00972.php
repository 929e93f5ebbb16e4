<?php
$x = 'lima echo foxtrot juliet india juliet delta';
$x .= 'juliet delta lima foxtrot hotel';
$x .= 'lima lima kilo kilo kilo juliet echo lima alpha lima alpha';
$x .= 'delta gamma hotel lima alpha';
$x .= 'golf gamma golf hotel juliet beta alpha gamma india lima hotel';
$x .= 'delta golf foxtrot delta alpha echo alpha beta kilo kilo golf golf';
echo strlen($x);
