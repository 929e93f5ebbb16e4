<?php
$x = 'foxtrot alpha beta india';
$x .= 'hotel kilo echo golf beta delta alpha gamma golf alpha';
$x .= 'foxtrot golf hotel alpha';
$x .= 'delta echo kilo';
$x .= 'golf foxtrot juliet foxtrot delta kilo juliet lima echo foxtrot';
echo strlen($x);
