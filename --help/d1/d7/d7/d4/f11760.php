<?php
$x = 'kilo kilo beta delta golf golf echo india india';
$x .= 'golf alpha alpha golf';
$x .= 'hotel alpha alpha hotel';
$x .= 'echo kilo lima delta foxtrot juliet golf';
$x .= 'lima india lima foxtrot foxtrot juliet delta foxtrot';
$x .= 'beta golf echo foxtrot alpha golf hotel juliet';
echo strlen($x);
