<?php
$x = 'delta lima gamma gamma alpha india india lima';
$x .= 'kilo kilo echo juliet';
$x .= 'echo foxtrot juliet foxtrot golf';
$x .= 'hotel lima india beta foxtrot lima beta';
$x .= 'foxtrot echo beta beta hotel golf echo';
$x .= 'beta golf golf kilo lima india juliet india juliet india india echo';
$x .= 'hotel juliet foxtrot beta foxtrot juliet hotel juliet echo';
$x .= 'golf india beta echo juliet alpha juliet juliet';
$x .= 'hotel kilo hotel alpha hotel echo juliet beta gamma';
$x .= 'lima juliet kilo hotel foxtrot golf';
$x .= 'juliet beta hotel lima foxtrot';
echo strlen($x);
