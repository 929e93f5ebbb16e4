<?php
$x = 'delta hotel alpha beta kilo foxtrot india beta';
$x .= 'kilo beta foxtrot juliet foxtrot';
$x .= 'hotel juliet echo juliet juliet gamma echo golf';
$x .= 'foxtrot alpha golf beta alpha alpha';
$x .= 'gamma kilo beta beta delta foxtrot juliet kilo alpha beta kilo echo';
$x .= 'gamma golf echo gamma kilo';
$x .= 'lima juliet kilo';
$x .= 'foxtrot gamma beta hotel alpha golf echo delta foxtrot echo beta alpha';
$x .= 'golf india foxtrot golf hotel';
$x .= 'gamma foxtrot golf alpha echo beta';
echo strlen($x);
