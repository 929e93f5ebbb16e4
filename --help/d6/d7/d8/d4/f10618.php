<?php
$x = 'hotel kilo gamma foxtrot echo golf foxtrot delta kilo foxtrot';
$x .= 'beta gamma india';
$x .= 'hotel india lima beta';
$x .= 'alpha lima foxtrot hotel beta lima kilo alpha hotel hotel';
$x .= 'alpha india echo';
$x .= 'beta foxtrot alpha beta echo india lima juliet';
$x .= 'alpha lima juliet delta';
$x .= 'kilo hotel alpha echo gamma india';
$x .= 'alpha echo foxtrot kilo hotel alpha echo india beta';
$x .= 'beta hotel hotel india';
$x .= 'beta alpha lima gamma hotel echo foxtrot golf gamma foxtrot';
$x .= 'gamma gamma echo foxtrot india';
$x .= 'lima juliet golf india foxtrot alpha beta';
$x .= 'gamma kilo delta kilo beta gamma alpha hotel beta beta';
$x .= 'india gamma golf echo beta lima';
$x .= 'juliet golf beta alpha echo lima gamma juliet beta beta';
$x .= 'india gamma india beta foxtrot juliet india delta';
echo strlen($x);
