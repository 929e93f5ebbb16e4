<?php
$x = 'beta beta hotel echo golf india';
$x .= 'india alpha echo foxtrot echo delta echo delta echo delta';
$x .= 'beta juliet juliet echo';
$x .= 'lima golf kilo beta india alpha hotel';
$x .= 'golf beta foxtrot kilo gamma kilo';
$x .= 'alpha gamma golf juliet echo foxtrot foxtrot';
$x .= 'foxtrot gamma echo golf echo delta juliet';
echo strlen($x);
