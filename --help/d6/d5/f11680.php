<?php
$x = 'lima lima hotel beta delta lima juliet kilo juliet alpha juliet';
$x .= 'golf juliet golf alpha golf foxtrot alpha';
$x .= 'foxtrot beta beta juliet kilo kilo india';
$x .= 'beta golf india';
$x .= 'lima india india golf golf india india kilo alpha hotel lima juliet';
$x .= 'kilo golf juliet golf foxtrot golf golf kilo beta golf alpha hotel';
echo strlen($x);
