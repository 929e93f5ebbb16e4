<?php
$x = 'golf alpha india india delta gamma delta alpha echo foxtrot juliet golf';
$x .= 'golf foxtrot delta juliet beta echo gamma lima';
$x .= 'delta golf golf lima foxtrot foxtrot hotel echo alpha';
$x .= 'beta alpha kilo kilo gamma gamma golf beta kilo';
$x .= 'golf lima foxtrot kilo';
$x .= 'gamma lima beta beta gamma lima juliet lima foxtrot beta';
$x .= 'alpha echo beta echo beta juliet juliet kilo lima golf';
$x .= 'delta delta foxtrot foxtrot foxtrot gamma hotel hotel india hotel alpha india';
$x .= 'delta juliet alpha beta alpha juliet';
$x .= 'delta juliet foxtrot gamma beta golf echo golf delta';
$x .= 'foxtrot lima lima alpha golf beta hotel echo echo india echo gamma';
$x .= 'kilo gamma kilo alpha foxtrot alpha beta hotel';
$x .= 'delta echo india alpha echo gamma kilo gamma hotel gamma india';
$x .= 'juliet golf kilo india juliet alpha lima gamma alpha echo';
echo strlen($x);
