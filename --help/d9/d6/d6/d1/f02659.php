<?php
$x = 'kilo echo india beta';
$x .= 'golf foxtrot juliet kilo india echo hotel';
$x .= 'gamma kilo beta juliet kilo india hotel golf india kilo';
$x .= 'lima delta juliet golf golf hotel juliet india echo beta';
$x .= 'beta kilo golf gamma golf gamma';
$x .= 'alpha lima juliet foxtrot golf beta alpha india';
$x .= 'foxtrot hotel kilo kilo';
$x .= 'juliet juliet alpha echo gamma kilo foxtrot kilo';
echo strlen($x);
