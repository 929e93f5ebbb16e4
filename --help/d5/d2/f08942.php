<?php
$x = 'alpha india delta lima hotel echo kilo golf golf golf india india';
$x .= 'delta kilo golf hotel foxtrot hotel';
$x .= 'hotel beta foxtrot golf hotel juliet foxtrot kilo echo golf india';
$x .= 'lima lima foxtrot gamma';
$x .= 'alpha beta beta';
$x .= 'lima golf india';
$x .= 'beta gamma beta golf';
$x .= 'golf echo kilo delta juliet gamma lima golf india beta india';
echo strlen($x);
