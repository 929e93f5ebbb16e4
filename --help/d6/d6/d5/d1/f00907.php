<?php
$x = 'hotel alpha beta foxtrot lima india delta juliet golf';
$x .= 'beta beta hotel kilo kilo lima kilo echo alpha juliet';
$x .= 'india beta juliet foxtrot hotel india lima golf gamma gamma lima hotel';
$x .= 'juliet juliet golf foxtrot alpha';
$x .= 'alpha beta juliet gamma';
$x .= 'alpha echo lima';
$x .= 'golf hotel lima lima delta echo hotel echo hotel';
echo strlen($x);
