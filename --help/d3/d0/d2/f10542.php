<?php
$x = 'alpha beta kilo beta kilo echo gamma foxtrot hotel juliet';
$x .= 'hotel foxtrot alpha hotel juliet alpha delta';
$x .= 'golf kilo alpha gamma echo hotel foxtrot hotel kilo';
$x .= 'foxtrot india gamma india echo juliet kilo echo juliet hotel hotel india';
$x .= 'lima delta lima delta echo foxtrot delta lima echo';
$x .= 'lima beta juliet beta hotel hotel lima';
$x .= 'kilo hotel golf alpha alpha alpha hotel foxtrot gamma juliet hotel';
$x .= 'gamma india juliet golf india india';
$x .= 'golf alpha delta india';
echo strlen($x);
