<?php
$x = 'foxtrot juliet foxtrot delta foxtrot juliet hotel juliet kilo golf juliet';
$x .= 'gamma echo golf gamma lima alpha hotel foxtrot india foxtrot foxtrot india';
$x .= 'hotel beta kilo india gamma beta alpha lima delta hotel foxtrot';
$x .= 'hotel gamma juliet golf kilo gamma';
$x .= 'kilo beta golf india delta alpha golf india delta echo alpha india';
$x .= 'juliet echo hotel beta beta';
$x .= 'echo gamma golf india beta delta hotel beta golf golf juliet';
echo strlen($x);
